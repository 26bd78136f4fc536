#include "engine/render/Sprite.h"

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
  SpriteAtlas& atlas = SpriteAtlas::Get();
  std::unique_ptr<Sprite> sprite = atlas.MakeSprite(name);
  sprite->name = name;
  sprite->border = atlas.BorderOf(name);
  return sprite;
}

namespace {

/// Smaller pictures, such as icons and glyphs, may be drawn larger than the screen's share, as effects in the
/// world are, so they are kept at half their size only until they are.
constexpr int SmallestReducible = 256;

}  // namespace

const Sprite::Placement& Sprite::Placed() const {
  SpriteAtlas& atlas = SpriteAtlas::Get();
  if (placement && packedGeneration == atlas.Generation()) return *placement;
  Bitmap bitmap = painter();
  // A painter may give the picture already at the half size that the atlas keeps.
  const bool isWhole = bitmap.Size == size;
  const bool isLarge = std::min(size.x, size.y) >= SmallestReducible;
  SpriteAtlas::Halving halving = SpriteAtlas::Halving::Never;
  if (isWhole && isLarge && !name.empty()) halving = SpriteAtlas::Halving::Always;
  if (isWhole && !isLarge && !isDrawnWhole) halving = SpriteAtlas::Halving::UntilDrawnLarger;
  placement = atlas.Pack(std::move(bitmap), halving);
  packedGeneration = atlas.Generation();
  return *placement;
}

const Sprite::Placement& Sprite::PlacedWhole() const {
  isDrawnWhole = true;
  const Placement& placed = Placed();
  if (!placed.IsHalved) return placed;
  placement.reset();
  return Placed();
}

}  // namespace engine
