#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine {

struct Bitmap;
class Texture;

/// The edges of a nine-slice that do not stretch, in pixels.
struct SpriteBorder {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  bool operator==(const SpriteBorder&) const = default;
};

/// A picture, such as the asset "icons/Gold". Its pixels are fetched and packed into the atlas only when it
/// is first drawn.
class Sprite {
 public:
  /// Gives the pixels, at the sprite's size, or at the half of it that the atlas keeps of a large picture
  /// (`SpriteAtlas::KeepsHalves`). It is called with a graphics context, so it may draw them.
  using Painter = std::function<Bitmap()>;

  /// Where the pixels are on the graphics card.
  struct Placement {
    const Texture* Page = nullptr;
    /// The texture coordinates of the bottom-left and the top-right corner.
    Vec2 BottomLeft, TopRight;
    /// Kept at half its size until it is drawn larger than that, so that its levels of detail are those of
    /// the whole picture from the second on.
    bool IsHalved = false;
  };

  /// A sprite made at run time, such as a glyph. It must not outlive the engine.
  Sprite(Vec2Int size, Painter painter) : size(size), painter(std::move(painter)) {}

  /// From "pictures/<name>.png", unless a source that was added to `SpriteAtlas` claims the name.
  static std::unique_ptr<Sprite> LoadAsset(const std::string& name);

  /// The asset's name; empty for any other sprite.
  const std::string& Name() const { return name; }
  /// In pixels.
  Vec2 Size() const { return size; }
  const SpriteBorder& Border() const { return border; }

  /// Only while drawing. Packing a sprite may drop the atlas, and with it every placement made so far.
  const Placement& Placed() const;
  /// For a shape that reads the finest level of the whole picture: a halved placement gives way to a whole
  /// one, and the sprite is packed whole from then on.
  const Placement& PlacedWhole() const;

 private:
  std::string name;
  Vec2Int size;
  SpriteBorder border;
  Painter painter;
  mutable std::optional<Placement> placement;
  /// That of the atlas when the sprite was packed.
  mutable int packedGeneration = 0;
  mutable bool isDrawnWhole = false;
};

}  // namespace engine
