#include "engine/render/Sprite.h"

#include "engine/render/SpriteAtlas.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
  SpriteAtlas& atlas = SpriteAtlas::Get();
  std::unique_ptr<Sprite> sprite = atlas.MakeSprite(name);
  sprite->name = name;
  sprite->border = atlas.BorderOf(name);
  return sprite;
}

const Sprite::Placement& Sprite::Placed() const {
  if (!placement) placement = SpriteAtlas::Get().Pack(painter());
  return *placement;
}

}  // namespace engine
