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

/// Smaller pictures, such as icons, may be drawn larger than the screen's share, as effects in the world are.
constexpr int SmallestReducible = 256;

}  // namespace

const Sprite::Placement& Sprite::Placed() const {
  SpriteAtlas& atlas = SpriteAtlas::Get();
  if (placement && packedGeneration == atlas.Generation()) return *placement;
  Bitmap bitmap = painter();
  // A painter may give the picture already at the half size that the atlas keeps.
  const bool isReducible =
      !name.empty() && std::min(size.x, size.y) >= SmallestReducible && bitmap.Size == size;
  placement = atlas.Pack(std::move(bitmap), isReducible);
  packedGeneration = atlas.Generation();
  return *placement;
}

}  // namespace engine
