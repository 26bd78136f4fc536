#pragma once

#include <deque>

#include "engine/base/Json.h"
#include "engine/base/Module.h"
#include "engine/render/Gpu.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Packs the sprites that get drawn into a few large textures, so that they batch together.
class SpriteAtlas final : public Module<SpriteAtlas> {
 public:
  /// Makes the sprite of that name, given without the prefix, or throws `MissingAssetError`.
  using Source = std::function<std::unique_ptr<Sprite>(const std::string& name)>;

  /// From now on, sprite assets whose names start with `prefix` (such as "portraits/") come from `source`.
  void AddSource(std::string prefix, Source source) {
    sources.emplace_back(std::move(prefix), std::move(source));
  }

  /// The most that pictures are drawn at, as a share of their size. At a half or less, which a screen half
  /// the reference size gives, a large picture is kept at half its size: that is the level of detail that
  /// drawing reads anyway. A larger share drops whatever was kept smaller, to be packed anew.
  void SetDrawingScale(float share);

  /// Grows whenever the atlas is dropped.
  int Generation() const { return generation; }

  /// When one more page would be needed than this, the atlas is dropped instead, unless it was dropped less
  /// than `SecondsBetweenDrops` ago: what is drawn from then on is packed anew, and the pictures of the
  /// screens and eras left behind are gone.
  static constexpr int PagesKept = 2;
  static constexpr double SecondsBetweenDrops = 60;

 private:
  friend class Sprite;

  /// A row of a page, filled from the left.
  struct Shelf {
    Texture* Page;
    Vec2Int Free;
    int Height;
  };

  std::unique_ptr<Sprite> MakeSprite(const std::string& name) const;
  SpriteBorder BorderOf(const std::string& name);
  /// A picture that `isReducible` may be kept at half its size.
  Sprite::Placement Pack(Bitmap bitmap, bool isReducible);
  Shelf& ShelfFor(Vec2Int cell);
  void Drop();

  std::vector<std::pair<std::string, Source>> sources;
  std::optional<Json> borders;
  std::deque<Texture> textures;
  std::vector<Shelf> shelves;
  Texture* openPage = nullptr;
  int openPageUsedHeight = 0;
  int shelfPageCount = 0;
  bool keepsHalves = false;
  int generation = 0;
  double lastDrop = -SecondsBetweenDrops;
};

}  // namespace engine
