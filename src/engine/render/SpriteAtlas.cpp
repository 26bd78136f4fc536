#include "engine/render/SpriteAtlas.h"

#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"

namespace engine {
namespace {

/// The first page. On a small screen, which keeps pictures at half their size, the others are an eighth as
/// high, since a page takes memory as far down as it was ever filled, and the pictures of the screens met one
/// after another there seldom fill much more than one. Whole pictures need whole pages.
constexpr Vec2Int PageSize{2048};
constexpr Vec2Int SmallScreenLaterPageSize{2048, 256};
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

/// The bitmap grown to whole multiples of the alignment, repeating its last row and column.
Bitmap Aligned(const Bitmap& bitmap) {
  Bitmap cell((bitmap.Size + Texture::Alignment - 1) / Texture::Alignment * Texture::Alignment);
  for (int y = 0; y < cell.Size.y; ++y) {
    for (int x = 0; x < cell.Size.x; ++x)
      cell.At(x, y) = bitmap.At(std::min(x, bitmap.Size.x - 1), std::min(y, bitmap.Size.y - 1));
  }
  return cell;
}

}  // namespace

std::unique_ptr<Sprite> SpriteAtlas::MakeSprite(const std::string& name) const {
  for (const auto& [prefix, source] : sources) {
    if (name.starts_with(prefix)) return source(name.substr(prefix.size()));
  }
  const Assets& assets = Assets::Get();
  const std::filesystem::path file = assets.Locate("pictures/" + name + ".png");
  const std::string halfName = "pictures/" + name + ".half.png";
  std::optional<std::filesystem::path> half;
  if (assets.HasFile(halfName)) half = assets.Locate(halfName);
  return std::make_unique<Sprite>(Bitmap::ReadPngSize(file), [file, half = std::move(half)] {
    // A large picture comes drawn at the half size that a small screen keeps, if there is one.
    return half && SpriteAtlas::Get().KeepsHalves() ? Bitmap::ReadPng(*half) : Bitmap::ReadPng(file);
  });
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
  if (halves) return;
  if (pagesInUse > 0 || !ownTextures.empty()) Drop();
  // Only when the screen grows, which is seldom: the renderer may hold a page let go for a while.
  while (pages.size() > 1 && pages.back().Picture.Size() != PageSize) pages.pop_back();
}

void SpriteAtlas::Drop() {
  Dropping.Raise();
  ownTextures.clear();
  while (pages.size() > PagesKept) pages.pop_back();
  pagesInUse = 0;
  lastDropFrame = FrameCount();
  ++generation;
}

Sprite::Placement SpriteAtlas::Pack(Bitmap bitmap, Halving halving) {
  if (halving == Halving::Always && keepsHalves) bitmap = bitmap.Halved();
  Bitmap cell = WithMargin(bitmap);
  Vec2 margin(Margin), extent(bitmap.Size);
  // The halved cell is the whole one's second level to the texel, also where the picture's size is odd.
  const bool isHalved = halving == Halving::UntilDrawnLarger && keepsHalves && !bitmap.Pixels.empty();
  if (isHalved) {
    cell = Aligned(cell.Halved());
    margin /= 2;
    extent /= 2;
  }
  Texture* page = nullptr;
  Vec2Int place;
  const std::optional<Place> shelved =
      std::max(cell.Size.x, cell.Size.y) > LargestShelved ? std::nullopt : PlaceFor(cell.Size);
  if (shelved) {
    page = &pages[shelved->PageIndex].Picture;
    place = shelved->Corner;
  } else {
    page = &ownTextures.emplace_back(cell.Size);
  }
  page->Write(place, std::move(cell));

  const Vec2 topLeft = (Vec2(place) + margin) / Vec2(page->Size());
  const Vec2 bottomRight = (Vec2(place) + margin + extent) / Vec2(page->Size());
  return {page, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}, isHalved};
}

std::optional<SpriteAtlas::Place> SpriteAtlas::PlaceFor(Vec2Int cell) {
  std::optional<Place> best;
  int bestBottom = std::numeric_limits<int>::max();
  for (std::size_t index = 0; index < pagesInUse; ++index) {
    const auto found = HighestPlaceOn(pages[index], cell);
    if (found && found->first + cell.y < bestBottom) {
      bestBottom = found->first + cell.y;
      best = {index, found->second};
    }
  }
  if (!best) {
    // A cell higher than the next page drops the atlas too, and the first page then takes it.
    if ((pagesInUse >= PagesKept || cell.y > NextPageSize().y) && lastDropFrame != FrameCount()) Drop();
    const Vec2Int size = NextPageSize();
    if (cell.y > size.y) return std::nullopt;
    // A page kept from before the drop still holds its old pixels, which no placement reads.
    if (pagesInUse == pages.size()) pages.push_back({Texture(size), {}});
    pages[pagesInUse].Skyline.assign(1, Span{0, pages[pagesInUse].Picture.Size().x, 0});
    best = {pagesInUse++, Vec2Int(0)};
  }

  // The cell's columns now reach down to its bottom.
  std::vector<Span>& skyline = pages[best->PageIndex].Skyline;
  const int left = best->Corner.x, right = left + cell.x;
  std::vector<Span> raised;
  for (const Span& span : skyline) {
    const int end = span.Left + span.Width;
    if (end <= left || span.Left >= right) {
      raised.push_back(span);
      continue;
    }
    if (span.Left < left) raised.push_back({span.Left, left - span.Left, span.Top});
    if (span.Left <= left) raised.push_back({left, cell.x, best->Corner.y + cell.y});
    if (end > right) raised.push_back({right, end - right, span.Top});
  }
  skyline = std::move(raised);
  return *best;
}

Vec2Int SpriteAtlas::NextPageSize() const {
  if (pagesInUse < pages.size()) return pages[pagesInUse].Picture.Size();
  return pages.empty() || !keepsHalves ? PageSize : SmallScreenLaterPageSize;
}

std::optional<std::pair<int, Vec2Int>> SpriteAtlas::HighestPlaceOn(const Page& page, Vec2Int cell) const {
  std::optional<std::pair<int, Vec2Int>> best;
  const Vec2Int size = page.Picture.Size();
  for (auto start = page.Skyline.begin(); start != page.Skyline.end(); ++start) {
    if (start->Left + cell.x > size.x) break;
    int top = 0;
    for (auto span = start; span != page.Skyline.end() && span->Left < start->Left + cell.x; ++span)
      top = std::max(top, span->Top);
    if (top + cell.y <= size.y && (!best || top < best->first)) best = {top, {start->Left, top}};
  }
  return best;
}

}  // namespace engine
