#include "engine/render/EdgeSmoother.h"

namespace engine {
namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;

void main() {
  uv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0, 1);
})";

constexpr std::string_view FragmentSource = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 uv;
out vec4 result;

const vec3 Luminance = vec3(0.3, 0.59, 0.11);
// Below this difference of brightness nothing is an edge, and the pixel stays as it is.
const float LeastContrast = 0.025;
const float ShareOfContrast = 0.06;
// In pixels: how far along an edge the blend may reach.
const float LongestReach = 8.0;

// Whole pixels, without filtering and without the slopes that a filtered lookup has to work out.
float BrightnessAt(ivec2 place) { return dot(texelFetch(picture, place, 0).rgb, Luminance); }
vec4 Between(vec2 place) { return textureLod(picture, place, 0.0); }

void main() {
  ivec2 own = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(picture, 0) - 1;
  vec4 middle = texelFetch(picture, own, 0);
  float lowerLeft = BrightnessAt(max(own - 1, 0)), upperRight = BrightnessAt(min(own + 1, last));
  float lowerRight = BrightnessAt(clamp(own + ivec2(1, -1), ivec2(0), last));
  float upperLeft = BrightnessAt(clamp(own + ivec2(-1, 1), ivec2(0), last));
  float brightness = dot(middle.rgb, Luminance);
  float darkest = min(brightness, min(min(lowerLeft, upperRight), min(lowerRight, upperLeft)));
  float brightest = max(brightness, max(max(lowerLeft, upperRight), max(lowerRight, upperLeft)));
  if (brightest - darkest < max(LeastContrast, brightest * ShareOfContrast)) {
    result = middle;
    return;
  }
  // The rise of brightness points across the edge; the blend runs along it, at right angles.
  vec2 rise = vec2((upperRight + lowerRight) - (upperLeft + lowerLeft),
                   (upperLeft + upperRight) - (lowerLeft + lowerRight));
  vec2 along = vec2(-rise.y, rise.x);
  // The steeper the edge is to the grid, the shorter its steps, and the shorter the reach.
  float sum = lowerLeft + upperRight + lowerRight + upperLeft;
  along /= min(abs(along.x), abs(along.y)) + max(sum / 32.0, 1.0 / 128.0);
  along = clamp(along, -LongestReach, LongestReach) * pixel;
  vec4 near = (Between(uv - along / 6.0) + Between(uv + along / 6.0)) * 0.5;
  vec4 far = near * 0.5 + (Between(uv - along * 0.5) + Between(uv + along * 0.5)) * 0.25;
  // Reaching too far takes in colours from beyond the edge, which show as brighter or darker than either side.
  float farBrightness = dot(far.rgb, Luminance);
  result = farBrightness < darkest || farBrightness > brightest ? near : far;
})";

}  // namespace

EdgeSmoother::EdgeSmoother() : shader(VertexSource, FragmentSource), screen({Attribute::Float2}) {
  // One triangle over the whole screen.
  const std::vector<Vec2> corners{{-1, -1}, {3, -1}, {-1, 3}};
  const std::uint32_t order[] = {0, 1, 2};
  screen.Upload(corners, order);
}

void EdgeSmoother::Draw(const RenderTarget& picture) const {
  DrawState{.TestsDepth = false, .WritesDepth = false, .Culls = Cull::None}.Apply();
  shader.Use();
  shader.Set("pixel", 1.0f / Vec2(picture.Size()));
  picture.BindColors();
  screen.Draw();
}

}  // namespace engine
