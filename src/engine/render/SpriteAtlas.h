#pragma once

#include <deque>

#include "engine/base/Event.h"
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

  /// Raised when the atlas is about to drop its pages, which can still be drawn with.
  Event<> Dropping;

  /// Whether the pictures that may be are kept at half their size.
  bool KeepsHalves() const { return keepsHalves; }

  /// Grows whenever the atlas is dropped.
  int Generation() const { return generation; }

  /// When one more page would be needed than this, the atlas is dropped instead, unless it was dropped less
  /// than `SecondsBetweenDrops` ago: what is drawn from then on is packed anew, and the pictures of the
  /// screens and eras left behind are gone.
  static constexpr int PagesKept = 2;
  static constexpr double SecondsBetweenDrops = 60;

 private:
  friend class Sprite;

  /// Columns of a page that are filled up to the same height.
  struct Span {
    int Left, Width, Top;
  };
  /// A page that is filled from the top down, each picture as high up as it fits.
  struct Page {
    Texture* Picture;
    /// From left to right.
    std::vector<Span> Skyline;
  };
  struct Place {
    std::size_t PageIndex;
    Vec2Int Corner;
  };

  std::unique_ptr<Sprite> MakeSprite(const std::string& name) const;
  SpriteBorder BorderOf(const std::string& name);
  /// A picture that `isReducible` may be kept at half its size.
  Sprite::Placement Pack(Bitmap bitmap, bool isReducible);
  /// Where `cell` fits, starting a page if need be.
  Place PlaceFor(Vec2Int cell);
  /// The highest place on the page where `cell` fits, as its top and corner.
  std::optional<std::pair<int, Vec2Int>> HighestPlaceOn(const Page& page, Vec2Int cell) const;
  void Drop();

  std::vector<std::pair<std::string, Source>> sources;
  std::optional<Json> borders;
  std::deque<Texture> textures;
  std::vector<Page> pages;
  bool keepsHalves = false;
  int generation = 0;
  double lastDrop = -SecondsBetweenDrops;
};

}  // namespace engine
