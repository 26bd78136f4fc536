#include "engine/render/Batcher.h"

#include <algorithm>

#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in vec4 cornerOutline;
layout(location = 4) in vec2 cornerEdges;
layout(location = 5) in float cornerLevel;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;
flat out vec4 outline;
flat out vec2 edges;
flat out float level;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  uv = cornerUv;
  tint = cornerTint;
  outline = cornerOutline;
  edges = cornerEdges;
  level = cornerLevel;
})";

constexpr std::string_view FragmentSource = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 tint;
flat in vec4 outline;
flat in vec2 edges;
flat in float level;
out vec4 color;

const vec3 Luminance = vec3(0.3, 0.59, 0.11);

// The level comes with the shape, since working it out from the slopes of every block of pixels costs more
// than the lookup itself on a software renderer.
void main() {
  vec4 texel = textureLod(page, uv, level);
  // The same for a whole shape, so a plain sprite pays nothing for the glyphs' work.
  if (edges.x > 0.0) {
    float risePerPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.004);
    vec2 covered = clamp((texel.a - edges) / risePerPixel + 0.5, 0.0, 1.0);
    color = tint * covered.x + outline * (covered.y - covered.x);
    return;
  }
  if (edges.x < 0.0) texel.rgb = vec3(dot(texel.rgb, Luminance));
  color = texel * tint;
})";

/// Takes the larger of the two nearest levels, which keeps sprites crisp.
constexpr float LevelBias = -0.45f;
/// The device reads the nearest whole level, which lies this far at most.
constexpr float HalfLevel = 0.5f;

constexpr Vec2Int WhiteSize{8};
constexpr Vec2Int DiscSize{128};
/// The share of the disc's radius that is solid.
constexpr float DiscCore = 0.5f;

Bitmap PaintWhite() {
  Bitmap bitmap(WhiteSize);
  std::ranges::fill(bitmap.Pixels, ToPixel(Color::White));
  return bitmap;
}

Bitmap PaintSoftDisc() {
  Bitmap bitmap(DiscSize);
  for (int y = 0; y < DiscSize.y; ++y) {
    for (int x = 0; x < DiscSize.x; ++x) {
      const float radius = glm::length((Vec2(x, y) + 0.5f) / Vec2(DiscSize) * 2.0f - 1.0f);
      bitmap.At(x, y) = ToPixel(Color::White.WithAlpha(1 - glm::smoothstep(DiscCore, 1.0f, radius)));
    }
  }
  return bitmap;
}

Vec2 EdgesOf(const Paint& paint) {
  if (paint.Type == Paint::Kind::DistanceField) return {paint.FillEdge, paint.OutlineEdge};
  return Vec2(paint.Type == Paint::Kind::Grey ? -1 : 0);
}

/// Counter-clockwise from the bottom left.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}};
}

}  // namespace

Batcher::Batcher()
    : white(WhiteSize, PaintWhite),
      softDisc(DiscSize, PaintSoftDisc),
      shader(VertexSource, FragmentSource),
      mesh({Attribute::Float3, Attribute::Float2, Attribute::Bytes4, Attribute::Bytes4, Attribute::Float2,
            Attribute::Float}) {
  // What has been collected is drawn while its page still exists.
  SpriteAtlas::Get().Dropping.Subscribe(life, [this] { Flush(); });
}

void Batcher::Begin(const RenderView& view, bool isDepthTested) {
  Flush();
  viewProjection = view.ViewProjection;
  targetSize = view.Size;
  testsDepth = isDepthTested;
  clips.clear();
}

void Batcher::AddFan(const Sprite* sprite, std::span<const BatchVertex> corners, const Paint& paint) {
  const Sprite& drawn = sprite ? *sprite : white;
  const Sprite::Placement* placed = &drawn.Placed();
  std::optional<float> level = LevelOf(corners, *placed);
  // A halved picture's first level is the whole one's second, and it has one level less below.
  if (placed->IsHalved && (!level || *level <= -HalfLevel)) {
    placed = &drawn.PlacedWhole();
    level = LevelOf(corners, *placed);
  }
  if (!level) level = 0;
  if (placed->IsHalved) level = std::min(*level, static_cast<float>(Texture::MipLevels - 2));
  if (placed->Page != page) Flush();
  page = placed->Page;

  const auto first = static_cast<std::uint32_t>(vertices.size());
  const Pixel outline = ToPixel(paint.Outline);
  const Vec2 edges = EdgesOf(paint);
  for (const BatchVertex& corner : corners) {
    Pixel tint = ToPixel(corner.Tint);
    // A premultiplied colour without alpha covers nothing, and so only adds its light.
    if (paint.Type == Paint::Kind::Additive) tint.a = 0;
    const Vec2 uv = glm::mix(placed->BottomLeft, placed->TopRight, corner.Uv);
    vertices.push_back({corner.Position, uv, tint, outline, edges, *level});
  }
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
}

/// As the device would work it out from the slopes of the page's texels across the pixels, from the shape's
/// first triangle on the screen. The slopes stay the same over a flat shape seen square, as a canvas is.
std::optional<float> Batcher::LevelOf(std::span<const BatchVertex> corners,
                                      const Sprite::Placement& placed) const {
  if (corners.size() < 3) return std::nullopt;
  std::array<Vec2, 3> pixels, texels;
  const Vec2 pageSize(placed.Page->Size());
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<Vec2> pixel = PixelOf(corners[i].Position);
    if (!pixel) return std::nullopt;
    pixels[i] = *pixel;
    texels[i] = glm::mix(placed.BottomLeft, placed.TopRight, corners[i].Uv) * pageSize;
  }
  const Vec2 across = pixels[1] - pixels[0], up = pixels[2] - pixels[0];
  const Vec2 alongAcross = texels[1] - texels[0], alongUp = texels[2] - texels[0];
  const float determinant = across.x * up.y - across.y * up.x;
  if (std::abs(determinant) < 1e-6f) return std::nullopt;
  const Vec2 perPixelX = (alongAcross * up.y - alongUp * across.y) / determinant;
  const Vec2 perPixelY = (alongUp * across.x - alongAcross * up.x) / determinant;
  const float most = std::max(glm::length(perPixelX), glm::length(perPixelY));
  return most > 0 ? std::log2(most) + LevelBias : 0;
}

void Batcher::AddRect(const Sprite* sprite, const Mat4& toWorld, const Rect& area, Color tint,
                      const Paint& paint, const Rect& uv) {
  const std::array points = CornersOf(area);
  const std::array uvs = CornersOf(uv);
  std::array<BatchVertex, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i)
    corners[i] = {toWorld * Vec4(points[i], 0, 1), uvs[i], tint};
  AddFan(sprite, corners, paint);
}

void Batcher::AddQuad(const Sprite* sprite, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color tint,
                      const Paint& paint) {
  const BatchVertex corners[] = {{center - halfRight - halfUp, {0, 0}, tint},
                                 {center + halfRight - halfUp, {1, 0}, tint},
                                 {center + halfRight + halfUp, {1, 1}, tint},
                                 {center - halfRight + halfUp, {0, 1}, tint}};
  AddFan(sprite, corners, paint);
}

void Batcher::PushClip(const Mat4& toWorld, const Rect& area) {
  Flush();
  Rect around{targetSize, Vec2(0)};
  for (Vec2 corner : CornersOf(area)) {
    const std::optional<Vec2> pixel = PixelOf(Vec3(toWorld * Vec4(corner, 0, 1)));
    // A clip that reaches behind the eye may show anywhere.
    if (!pixel) {
      around = {Vec2(0), targetSize};
      break;
    }
    around = {glm::min(around.Min, *pixel), glm::max(around.Max, *pixel)};
  }
  const Rect outer = clips.empty() ? Rect{Vec2(0), targetSize} : clips.back();
  clips.push_back({glm::max(around.Min, outer.Min), glm::min(around.Max, outer.Max)});
}

void Batcher::PopClip() {
  Flush();
  clips.pop_back();
}

void Batcher::Flush() {
  if (indices.empty()) return;
  if (recording) {
    Record();
  } else {
    std::optional<Rect> scissor = limit;
    if (!clips.empty()) scissor = limit ? clips.back().Intersection(*limit) : clips.back();
    // The device keeps the state of every draw call until the frame is done, even of one that it clips away.
    if (!limit || Meets(*scissor)) {
      DrawState{.Blends = true, .TestsDepth = testsDepth, .WritesDepth = false, .Culls = Cull::None}.Apply();
      shader.Use();
      shader.Set("viewProjection", viewProjection);
      page->Bind();
      mesh.Upload(vertices, indices);
      SetScissor(scissor);
      mesh.Draw();
      SetScissor(limit);
    }
  }
  vertices.clear();
  indices.clear();
}

std::optional<Vec2> Batcher::PixelOf(Vec3 position) const {
  const Vec4 projected = viewProjection * Vec4(position, 1);
  if (projected.w <= 0) return std::nullopt;
  return (Vec2(projected) / projected.w + 1.0f) * 0.5f * targetSize;
}

bool Batcher::Meets(const Rect& pixels) const {
  if (pixels.IsEmpty()) return false;
  Rect around{targetSize, Vec2(0)};
  for (const Vertex& vertex : vertices) {
    const std::optional<Vec2> pixel = PixelOf(vertex.Position);
    if (!pixel) return true;
    around = {glm::min(around.Min, *pixel), glm::max(around.Max, *pixel)};
  }
  // Coverage may reach a pixel past the corners.
  return !around.Grown(1).Intersection(pixels).IsEmpty();
}

/// A triangle that reaches behind the eye may show anywhere.
void Batcher::Record() {
  const Rect screen{Vec2(0), targetSize};
  const Rect within = clips.empty() ? screen : clips.back();
  // A page that the atlas fills anew after a drop may hold another picture in the same place.
  const int generation = SpriteAtlas::Get().Generation();
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    PictureDigest digest;
    digest.Add(page).Add(generation).Add(testsDepth).Add(within);
    Rect around{targetSize, Vec2(0)};
    bool isBehind = false;
    for (std::size_t corner = first; corner < first + 3; ++corner) {
      const Vertex& vertex = vertices[indices[corner]];
      digest.Add(vertex);
      const std::optional<Vec2> pixel = PixelOf(vertex.Position);
      isBehind = isBehind || !pixel;
      if (pixel) around = {glm::min(around.Min, *pixel), glm::max(around.Max, *pixel)};
    }
    if (isBehind) around = screen;
    // Filtering and coverage may reach a pixel past the corners.
    recording->Add(around.Grown(1).Intersection(within), digest.Value());
  }
}

void TileDigests::Clear(Vec2Int screen) {
  Count = (screen + Side - 1) / Side;
  Sums.assign(static_cast<std::size_t>(Count.x) * Count.y, 0);
}

void TileDigests::Add(const Rect& pixels, std::uint64_t digest) {
  if (pixels.IsEmpty()) return;
  const Vec2Int first = glm::clamp(Vec2Int(glm::floor(pixels.Min / float(Side))), Vec2Int(0), Count - 1);
  const Vec2Int last = glm::clamp(Vec2Int(glm::floor(pixels.Max / float(Side))), Vec2Int(0), Count - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      std::uint64_t& sum = Sums[static_cast<std::size_t>(y) * Count.x + x];
      sum = (sum ^ digest) * 0x100000001b3;
    }
  }
}

void TileDigests::DifferencesFrom(const TileDigests& other, std::vector<Rect>& groups) const {
  if (Count != other.Count) {
    groups.push_back({Vec2(0), Vec2(Count * Side)});
    return;
  }
  const std::size_t first = groups.size();
  for (int y = 0; y < Count.y; ++y) {
    for (int x = 0; x < Count.x; ++x) {
      const std::size_t tile = static_cast<std::size_t>(y) * Count.x + x;
      if (Sums[tile] == other.Sums[tile]) continue;
      const Rect pixels{Vec2(x, y) * float(Side), Vec2(x + 1, y + 1) * float(Side)};
      // A group that touches the tile, from the side or from below, takes it in.
      const Rect reach{pixels.Min - float(Side) / 2, pixels.Max};
      auto group = std::find_if(groups.begin() + first, groups.end(),
                                [&](const Rect& known) { return !known.Intersection(reach).IsEmpty(); });
      if (group == groups.end()) {
        groups.push_back(pixels);
      } else {
        *group = {glm::min(group->Min, pixels.Min), glm::max(group->Max, pixels.Max)};
      }
    }
  }
}

}  // namespace engine
