/*
 * Paints a sprite or a plain box by turning its mode and fill into shapes for the painter. `Paint`
 * first adjusts the rectangle or the part of the sprite to the mode, then draws a fan, tiles, a
 * nine-slice or one rectangle. Shares are fractions of a rectangle counted from its bottom left,
 * which lets one cut apply both to places and to sprite coordinates. `OpaqueArea` uses the same
 * nine-slice cuts as the painting, so the two agree.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr Rect WholeSprite{Vec2(0), Vec2(1)};

// A rectangle from x 10 to 30 with shares 0.5 to 1 gives 20 to 30.
Rect PartOf(const Rect& whole, const Rect& shares) {
  return {whole.Min + shares.Min * whole.Size(), whole.Min + shares.Max * whole.Size()};
}

Rect Centered(Vec2 shares) { return {0.5f - shares / 2.0f, 0.5f + shares / 2.0f}; }

/// The shares of the image that a straight fill shows.
Rect FilledShares(FillOrigin origin, float amount) {
  switch (origin) {
    case FillOrigin::Left: return {{0, 0}, {amount, 1}};
    case FillOrigin::Right: return {{1 - amount, 0}, {1, 1}};
    case FillOrigin::Bottom: return {{0, 0}, {1, amount}};
    case FillOrigin::Top: return {{0, 1 - amount}, {1, 1}};
    // Radial origins land here, so a full radial fill is drawn by the ordinary branches of
    // `Paint`.
    default: return WholeSprite;
  }
}

/// The fan that a radial fill shows, in shares of the image.
/// The middle, the start, the corners passed and the end, in a list that a frame can afford.
struct Sector {
  // The most that can occur: the middle, the start, four corners and the end.
  std::array<Vec2, 7> Corners;
  std::size_t Count = 0;
};

Sector FilledSector(FillOrigin origin, float amount) {
  Sector sector{{Vec2(0.5f)}, 1};
  const auto addEdgePoint = [&](float turns) {
    const float angle = glm::radians(origin == FillOrigin::Clockwise ? 360 * turns : -360 * turns);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the direction from the circle out to the square's
    // edge: an eighth of a turn clockwise lands exactly on (1, 1). That component is never near
    // zero, because the direction has length one.
    sector.Corners.at(sector.Count++) =
        0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  addEdgePoint(0);
  // Corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. An amount of 0.3 passes only the first, which
  // makes four points with the middle, start and end.
  for (float corner = 0.125f; corner < amount; corner += 0.25f) addEdgePoint(corner);
  addEdgePoint(amount);
  return sector;
}

/// Where a nine-slice is cut, from the bottom left: the corners of the area and of the stretched middle.
std::array<Vec2, 4> NineSliceCuts(const Image& image, const Rect& area) {
  const SpriteBorder& border = image.Sprite->Border();
  const Vec2 low(border.Left, border.Bottom), high(border.Right, border.Top);
  // How often the two borders fit into the area along each axis. Borders of 20 and 20 in a width
  // of 30 give 0.75, so a scale of 1 drops to 0.75 and the corners meet instead of overlapping.
  // The floor of 1 prevents division by zero without a border.
  const Vec2 room = area.Size() / glm::max(low + high, 1.0f);
  const float scale = std::min({image.BorderScale, room.x, room.y});
  return {area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
}

void PaintNineSlice(const Image& image, const Rect& area, Painter& painter) {
  const SpriteBorder& border = image.Sprite->Border();
  const Vec2 low(border.Left, border.Bottom), high(border.Right, border.Top);
  const std::array cuts = NineSliceCuts(image, area);
  // Cut by the unscaled border: 20 of a 100 wide sprite is 0.2, however large the corner is drawn.
  const Vec2 uvs[] = {Vec2(0), low / image.Sprite->Size(), 1.0f - high / image.Sprite->Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.AddRect(image.Sprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, image.Color,
                      painter.SpritePaint(image.IsGrey),
                      {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void PaintTiles(const Image& image, const Rect& area, Painter& painter) {
  // At least one unit, or the loops below would not advance for a tiny scale.
  const Vec2 tile = glm::max(image.Sprite->Size() * image.BorderScale, 1.0f);
  for (Vec2 corner = area.Min; corner.y < area.Max.y; corner.y += tile.y) {
    for (corner.x = area.Min.x; corner.x < area.Max.x; corner.x += tile.x) {
      // The last tile is cut and not squeezed: with tiles of 100 in a width of 250, the third is
      // 50 wide and shows half the sprite.
      const Rect shown = area.Intersection({corner, corner + tile});
      painter.AddRect(image.Sprite, shown, image.Color, painter.SpritePaint(image.IsGrey),
                      {Vec2(0), shown.Size() / tile});
    }
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (Sprite) Rectangle().SetSize(Sprite->Size());
}

void Image::Paint(Painter& painter) const {
  Rect area = Rectangle().Local();
  const float amount = Clamp01(FillAmount);
  if (amount == 0 || area.IsEmpty()) return;

  Rect uv = WholeSprite;
  if (Sprite) {
    // A 100 by 100 sprite in a 200 by 100 area has a stretch of (2, 1). `KeepAspect` then takes
    // the middle (0.5, 1) of the area, while `Cover` takes the middle (1, 0.5) of the sprite.
    const Vec2 stretch = area.Size() / Sprite->Size();
    if (Mode == ImageMode::KeepAspect)
      area = PartOf(area, Centered(std::min(stretch.x, stretch.y) / stretch));
    if (Mode == ImageMode::Cover) uv = Centered(stretch / std::max(stretch.x, stretch.y));
  }

  const Rect shown = FilledShares(FillFrom, amount);
  // A partial radial fill takes precedence over tiles and nine-slices: it shows the sprite simply
  // stretched.
  if (amount < 1 && (FillFrom == FillOrigin::Clockwise || FillFrom == FillOrigin::Anticlockwise)) {
    const Sector sector = FilledSector(FillFrom, amount);
    painter.AddFan(Sprite, area, Color, painter.SpritePaint(IsGrey), uv,
                   std::span(sector.Corners).first(sector.Count));
  } else if (Sprite && Mode == ImageMode::Tiled) {
    PaintTiles(*this, PartOf(area, shown), painter);
  } else if (Sprite && Mode == ImageMode::Stretch && Sprite->Border() != SpriteBorder()) {
    // The nine-slice is laid out anew in the filled part, so a growing bar keeps its end corners.
    PaintNineSlice(*this, PartOf(area, shown), painter);
  } else {
    // Cutting the area and the sprite by the same shares reveals the picture without squeezing it.
    painter.AddRect(Sprite, PartOf(area, shown), Color, painter.SpritePaint(IsGrey), PartOf(uv, shown));
  }
}

std::optional<Rect> Image::OpaqueArea() const {
  const Rect area = Rectangle().Local();
  if (Color.A < 1 || FillAmount < 1 || area.IsEmpty()) return std::nullopt;
  if (!Sprite) return area;
  // The other modes are refused even for an opaque sprite; `KeepAspect`, for one, can leave bare
  // strips.
  if (!IsOpaque || Mode != ImageMode::Stretch) return std::nullopt;
  if (Sprite->Border() == SpriteBorder()) return area;
  // The row between the corners, which reaches from side to side.
  const std::array cuts = NineSliceCuts(*this, area);
  return Rect{{area.Min.x, cuts[1].y}, {area.Max.x, cuts[2].y}};
}

std::optional<AnimatedProperty> Image::FindAnimatedProperty(std::string_view name) {
  if (name != "FillAmount") return Graphic::FindAnimatedProperty(name);
  // Both functions hold a bare `this`, so they must not outlive the image. `Paint` clamps whatever
  // value they store.
  return AnimatedProperty{[this] { return Vec4(FillAmount); }, [this](Vec4 value) { FillAmount = value.x; }};
}

}  // namespace engine
