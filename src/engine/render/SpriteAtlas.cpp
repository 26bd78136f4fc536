#include "engine/render/SpriteAtlas.h"

#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"

namespace engine {
namespace {

constexpr int PageSize = 2048;
/// A larger sprite would waste most of a shelf, so it gets a texture of its own.
constexpr int LargestShelved = 1024;
/// A drawing share this much above a half still reads the level below the full size.
constexpr float HalfShare = 0.515f;
/// One pixel at the smallest level.
constexpr int Margin = Texture::Alignment;

/// The bitmap in a margin that repeats its outermost pixels, so that filtering never meets a neighbour.
Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap cell((bitmap.Size + 2 * Margin + Texture::Alignment - 1) / Texture::Alignment * Texture::Alignment);
  if (bitmap.Pixels.empty()) return cell;
  for (int y = 0; y < cell.Size.y; ++y) {
    const int row = std::clamp(y - Margin, 0, bitmap.Size.y - 1);
    for (int x = 0; x < cell.Size.x; ++x) {
      cell.At(x, y) = bitmap.At(std::clamp(x - Margin, 0, bitmap.Size.x - 1), row);
    }
  }
  return cell;
}

}  // namespace

std::unique_ptr<Sprite> SpriteAtlas::MakeSprite(const std::string& name) const {
  for (const auto& [prefix, source] : sources) {
    if (name.starts_with(prefix)) return source(name.substr(prefix.size()));
  }
  const std::filesystem::path file = Assets::Get().Locate("pictures/" + name + ".png");
  return std::make_unique<Sprite>(Bitmap::ReadPngSize(file), [file] { return Bitmap::ReadPng(file); });
}

SpriteBorder SpriteAtlas::BorderOf(const std::string& name) {
  if (!borders) borders = Assets::Get().ReadDocument("Resources/SpriteBorders.json");
  const Json* border = borders->Find(name);
  if (!border) return {};
  const auto [left, top, right, bottom] = Read<std::array<float, 4>>(*border);
  return {left, top, right, bottom};
}

void SpriteAtlas::SetDrawingScale(float share) {
  const bool halves = share <= HalfShare;
  if (halves == keepsHalves) return;
  keepsHalves = halves;
  if (halves || textures.empty()) return;
  Drop();
}

void SpriteAtlas::Drop() {
  textures.clear();
  shelves.clear();
  openPage = nullptr;
  shelfPageCount = 0;
  lastDrop = RealTime();
  ++generation;
}

Sprite::Placement SpriteAtlas::Pack(Bitmap bitmap, bool isReducible) {
  if (isReducible && keepsHalves) bitmap = bitmap.Halved();
  Bitmap cell = WithMargin(bitmap);
  Texture* page = nullptr;
  Vec2Int place;
  if (std::max(cell.Size.x, cell.Size.y) > LargestShelved) {
    page = &textures.emplace_back(cell.Size);
  } else {
    Shelf& shelf = ShelfFor(cell.Size);
    page = shelf.Page;
    place = shelf.Free;
    shelf.Free.x += cell.Size.x;
  }
  page->Write(place, std::move(cell));

  const Vec2 topLeft = Vec2(place + Margin) / Vec2(page->Size());
  const Vec2 bottomRight = Vec2(place + Margin + bitmap.Size) / Vec2(page->Size());
  return {page, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(Vec2Int cell) {
  for (Shelf& shelf : shelves) {
    const bool isSnug = cell.y <= shelf.Height && 3 * cell.y >= 2 * shelf.Height;
    if (isSnug && shelf.Free.x + cell.x <= PageSize) return shelf;
  }
  if (!openPage || openPageUsedHeight + cell.y > PageSize) {
    if (shelfPageCount >= PagesKept && RealTime() - lastDrop >= SecondsBetweenDrops) Drop();
    openPage = &textures.emplace_back(Vec2Int(PageSize));
    openPageUsedHeight = 0;
    ++shelfPageCount;
  }
  shelves.push_back({openPage, {0, openPageUsedHeight}, cell.y});
  openPageUsedHeight += cell.y;
  return shelves.back();
}

}  // namespace engine
