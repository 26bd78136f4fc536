#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderView.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A corner of a shape.
struct BatchVertex {
  /// In the world.
  Vec3 Position;
  /// The point of the sprite: (0, 0) is its bottom-left corner, (1, 1) its top-right.
  Vec2 Uv;
  Color Tint;
};

/// How a shape's sprite is turned into colour. All kinds go in one batch.
struct Paint {
  /// `Grey` is `Alpha` with the sprite drained of its colour before it is tinted.
  enum class Kind { Alpha, Grey, Additive, DistanceField };

  Kind Type = Kind::Alpha;
  /// The alpha of a distance field (a glyph) rises towards its inside. The tint fills what is above
  /// `FillEdge`, and `Outline` what is between that and the lower `OutlineEdge`.
  float FillEdge = 0.5f;
  float OutlineEdge = 0.5f;
  Color Outline = Color::Clear;

  static Paint AdditiveIf(bool isAdditive) { return {isAdditive ? Kind::Additive : Kind::Alpha}; }
};

/// Digests of what is drawn into each square of the screen, in order, so that two frames show where they
/// differ.
struct TileDigests {
  /// In pixels.
  static constexpr int Side = 32;

  /// Forgets all, for a screen of that size.
  void Clear(Vec2Int screen);
  /// Into every tile that the pixels touch.
  void Add(const Rect& pixels, std::uint64_t digest);
  /// Adds the pixels around each group of neighbouring tiles that differ.
  void DifferencesFrom(const TileDigests& other, std::vector<Rect>& groups) const;

  Vec2Int Count{0};
  std::vector<std::uint64_t> Sums;
};

/// Collects textured, coloured, two-sided shapes and draws them in order. A new draw call starts only when
/// the atlas page or the clip changes. A null sprite is plain white.
class Batcher {
 public:
  Batcher();

  /// Starts drawing through `view` into the current target.
  void Begin(const RenderView& view, bool isDepthTested);

  /// A convex polygon, or any fan of triangles around the first corner.
  void AddFan(const Sprite* sprite, std::span<const BatchVertex> corners, const Paint& paint = {});

  /// `area` of the x-y plane of `toWorld`, showing the part `uv` of the sprite.
  void AddRect(const Sprite* sprite, const Mat4& toWorld, const Rect& area, Color tint,
               const Paint& paint = {}, const Rect& uv = {Vec2(0), Vec2(1)});

  /// The whole sprite, reaching from `center` by `halfRight` and `halfUp` to either side.
  void AddQuad(const Sprite* sprite, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color tint,
               const Paint& paint = {});

  /// Until the matching `PopClip`, draws only within the screen rectangle around `area` of the x-y plane of
  /// `toWorld`, and within the clips that are already in force.
  void PushClip(const Mat4& toWorld, const Rect& area);
  void PopClip();

  /// Draws what has been collected.
  void Flush();

  /// While on, draws nothing but adds each triangle to `tiles` instead, where it would have been drawn.
  void RecordInto(TileDigests* tiles) { recording = tiles; }
  /// Draws only within those pixels, and everywhere with none.
  void LimitTo(const std::optional<Rect>& pixels) { limit = pixels; }

  /// White in the middle, fading out towards its rim.
  const Sprite& SoftDisc() const { return softDisc; }

 private:
  struct Vertex {
    Vec3 Position;
    Vec2 Uv;
    Pixel Tint;
    Pixel Outline;
    /// Above zero for a distance field, zero for a plain sprite, below zero for a grey one.
    Vec2 Edges;
    /// The level of detail to read the page at, the same for the whole shape.
    float Level;
  };

  Scope life;
  Sprite white;
  Sprite softDisc;
  Shader shader;
  Mesh mesh;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  const Texture* page = nullptr;
  std::vector<Rect> clips;
  Mat4 viewProjection;
  Vec2 targetSize;
  bool testsDepth = false;
  TileDigests* recording = nullptr;
  std::optional<Rect> limit;

  void Record();
  /// None when the slopes are not known, such as when a corner lies behind the eye.
  std::optional<float> LevelOf(std::span<const BatchVertex> corners, const Sprite::Placement& placed) const;
  /// Where a point of the world falls on the target, in pixels; none behind the eye.
  std::optional<Vec2> PixelOf(Vec3 position) const;
  /// Whether any of the collected vertices' shapes may cover those pixels.
  bool Meets(const Rect& pixels) const;
};

}  // namespace engine
