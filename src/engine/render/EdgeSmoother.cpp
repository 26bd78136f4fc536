/*
 * Redraws a picture into the current target with its jagged edges blended, using one triangle and
 * a fragment shader that mixes colours along each edge of brightness. The shader comes in two
 * variants that differ only in how they get the four neighbours' brightness: by four lookups, or
 * by two lookups and the slopes within a block of 2x2 pixels. The constructor picks the second
 * only when the caller allows it and a small test drawing shows that each row and column of a
 * block has its own slope.
 */
#include "engine/render/EdgeSmoother.h"

#include <fmt/core.h>

#include <string>

namespace engine {
namespace {

// The corners are already in clip space, so no matrix is needed. The uv runs from 0 to 1 over the
// visible part, and the triangle's overhang is clipped away.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;

void main() {
  uv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0, 1);
})";

// Take a bright pixel with a dark left neighbour, brightness 0, and three bright ones at 1. The
// rise is (1, 0), so the blend runs along (0, 1). The divisor is 0 + 3/32, which gives 10.7 and is
// clamped to 8, and the two lookups at a quarter of that lie 2 pixels above and below. With left
// and below at 0 and right and above at 1, the divisor is 1 + 2/32, and the lookups move only
// about a quarter of a pixel each way.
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

// A software renderer runs both sides of a branch, so every pixel pays for each lookup here: the
// neighbours that find the edge and two filtered lookups along it.
void main() {
  ivec2 own = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(picture, 0) - 1;
  vec4 middle = texelFetch(picture, own, 0);
  float brightness = dot(middle.rgb, Luminance);
#ifdef SLOPES_PER_ROW
  // Pixels are shaded in blocks of 2x2, and the slopes give each the brightness of the other pixel in its row
  // and in its column; only the neighbours on the far sides are read. Towards the other pixel is +1 or -1.
  vec2 toScreen = vec2(dFdx(gl_FragCoord.x), dFdy(gl_FragCoord.y));
  vec2 odd = vec2(own & 1);
  vec2 toPartner = sign(vec2(dFdx(odd.x), dFdy(odd.y)) * toScreen) * (1.0 - 2.0 * odd);
  ivec2 partnerPlace = own + ivec2(toPartner);
  vec2 partner = brightness + toPartner * toScreen * vec2(dFdx(brightness), dFdy(brightness));
  // A partner beyond the picture stands in for none, as the picture's own rim does.
  partner = mix(partner, vec2(brightness), vec2(notEqual(partnerPlace, clamp(partnerPlace, ivec2(0), last))));
  ivec2 away = clamp(own - ivec2(toPartner), ivec2(0), last);
  float acrossX = BrightnessAt(ivec2(away.x, own.y));
  float acrossY = BrightnessAt(ivec2(own.x, away.y));
  float left = toPartner.x > 0.0 ? acrossX : partner.x;
  float right = toPartner.x > 0.0 ? partner.x : acrossX;
  float below = toPartner.y > 0.0 ? acrossY : partner.y;
  float above = toPartner.y > 0.0 ? partner.y : acrossY;
#else
  float left = BrightnessAt(ivec2(max(own.x - 1, 0), own.y));
  float right = BrightnessAt(ivec2(min(own.x + 1, last.x), own.y));
  float below = BrightnessAt(ivec2(own.x, max(own.y - 1, 0)));
  float above = BrightnessAt(ivec2(own.x, min(own.y + 1, last.y)));
#endif
  float darkest = min(brightness, min(min(left, right), min(below, above)));
  float brightest = max(brightness, max(max(left, right), max(below, above)));
  // The rise of brightness points across the edge; the blend runs along it, at right angles.
  vec2 rise = vec2(right - left, above - below);
  vec2 along = vec2(-rise.y, rise.x);
  // The steeper the edge is to the grid, the shorter its steps, and the shorter the reach.
  float sum = left + right + below + above;
  along /= min(abs(along.x), abs(along.y)) + max(sum / 32.0, 1.0 / 128.0);
  along = clamp(along, -LongestReach, LongestReach) * pixel;
  vec4 blended = (Between(uv - along * 0.25) + Between(uv + along * 0.25)) * 0.5;
  // Reaching too far takes in colours from beyond the edge, which show as brighter or darker than either
  // side; then the pixel keeps half of its own colour.
  float blendedBrightness = dot(blended.rgb, Luminance);
  bool isBeyond = blendedBrightness < darkest || blendedBrightness > brightest;
  vec4 smoothed = isBeyond ? (middle + blended) * 0.5 : blended;
  result = brightest - darkest < max(LeastContrast, brightest * ShareOfContrast) ? middle : smoothed;
})";

// Each pixel of a 2x2 picture tells the slopes of x times y across and up; they differ between the rows and
// between the columns only where each row and column of a block has a slope of its own.
constexpr std::string_view SlopeProbeSource = R"(
out vec4 result;

void main() {
  float product = gl_FragCoord.x * gl_FragCoord.y;
  result = vec4(abs(dFdx(product)), abs(dFdy(product)), 0, 4) / 4.0;
})";

/// One triangle over the whole screen.
Mesh ScreenTriangle() {
  Mesh screen({Attribute::Float2});
  // The long side passes through (1, 1), so the triangle just covers the square from -1 to 1. Two
  // triangles would meet in a diagonal, where blocks of pixels are shaded twice.
  const std::vector<Vec2> corners{{-1, -1}, {3, -1}, {-1, 3}};
  const std::uint32_t order[] = {0, 1, 2};
  screen.Upload(corners, order);
  return screen;
}

/// GLSL leaves open whether a block of 2x2 pixels shares one slope; the software renderer's do not.
bool HasSlopesPerRow(const Mesh& screen) {
  // Two by two pixels make exactly one block, which is all the test needs.
  const RenderTarget probe(Vec2Int(2), false);
  const Shader shader(VertexSource, SlopeProbeSource);
  probe.DrawInto([&] {
    DrawState{.TestsDepth = false, .WritesDepth = false, .Culls = Cull::None}.Apply();
    shader.Use();
    screen.Draw();
  });
  const Bitmap slopes = probe.ReadPixels();
  // At the pixel centres the product is 0.25 and 0.75 in one row, 0.75 and 2.25 in the other.
  // Slopes of their own are thus 0.5 and 1.5, stored as 0.125 and 0.375, while a shared slope
  // gives equal values. Both directions must differ, because the shader relies on both.
  return slopes.At(0, 0).r != slopes.At(0, 1).r && slopes.At(0, 0).g != slopes.At(1, 0).g;
}

}  // namespace

// The test draws with `screen` and the shader choice reads `sharesSlopes`, so the members must be
// declared in this order, whatever the order written here. Without the caller's leave the test is
// skipped. The source goes to the formatter as an argument, so its braces are not taken for
// placeholders.
EdgeSmoother::EdgeSmoother(bool mayShareSlopes)
    : screen(ScreenTriangle()),
      sharesSlopes(mayShareSlopes && HasSlopesPerRow(screen)),
      shader(VertexSource, sharesSlopes ? fmt::format("#define SLOPES_PER_ROW\n{}", FragmentSource)
                                        : std::string(FragmentSource)) {}

// The picture must not be the target being drawn into, since OpenGL leaves reading a texture while
// writing to it undefined.
void EdgeSmoother::Draw(const RenderTarget& picture) const {
  DrawState{.TestsDepth = false, .WritesDepth = false, .Culls = Cull::None}.Apply();
  shader.Use();
  // The size of one pixel in uv turns the shader's reach from pixels into uv: 8 pixels of a width
  // of 800 are 0.01. Setting it at each draw lets the picture's size vary.
  shader.Set("pixel", 1.0f / Vec2(picture.Size()));
  picture.BindColors();
  screen.Draw();
}

}  // namespace engine
