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

  /// Which pictures are kept at half their size while the atlas keeps halves: large ones, which drawing never
  /// reads finer, and small ones until a shape reads them finer.
  enum class Halving { Never, Always, UntilDrawnLarger };

  /// Grows whenever the atlas is dropped.
  int Generation() const { return generation; }

  /// When one more page would be needed than this, the atlas is dropped instead and its pages are filled
  /// anew with what is drawn from then on, so that the pictures of the screens and eras left behind are gone.
  /// It drops at most once a frame: a frame that on its own needs more pages gets them, until the next drop.
  static constexpr int PagesKept = 2;

 private:
  friend class Sprite;

  /// Columns of a page that are filled up to the same height.
  struct Span {
    int Left, Width, Top;
  };
  /// A page that is filled from the top down, each picture as high up as it fits.
  struct Page {
    Texture Picture;
    /// From left to right.
    std::vector<Span> Skyline;
  };
  struct Place {
    std::size_t PageIndex;
    Vec2Int Corner;
  };

  std::unique_ptr<Sprite> MakeSprite(const std::string& name) const;
  SpriteBorder BorderOf(const std::string& name);
  Sprite::Placement Pack(Bitmap bitmap, Halving halving);
  /// Where `cell` fits, starting a page if need be; none when it is higher than the page that it would start.
  std::optional<Place> PlaceFor(Vec2Int cell);
  /// Of the page that would be started next.
  Vec2Int NextPageSize() const;
  /// The highest place on the page where `cell` fits, as its top and corner.
  std::optional<std::pair<int, Vec2Int>> HighestPlaceOn(const Page& page, Vec2Int cell) const;
  void Drop();

  std::vector<std::pair<std::string, Source>> sources;
  std::optional<Json> borders;
  /// Kept from one drop to the next, since the renderer may hold on to a texture that is let go for a while
  /// after the frame that drew with it; only those beyond `PagesKept` go.
  std::deque<Page> pages;
  std::size_t pagesInUse = 0;
  /// Of the pictures too large for a page, or too high for the page that they would start.
  std::deque<Texture> ownTextures;
  bool keepsHalves = false;
  int generation = 0;
  std::optional<std::int64_t> lastDropFrame;
};

}  // namespace engine
