#pragma once

#include "engine/ecs/EcsWorld.h"
#include "flow/data/UiData.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

struct EmojiIndicator {
  Ref<Image> EmojiImage;

  STORED_FIELDS(EmojiImage)
};

/// Gives an entity an emoji of its own, hidden until a `ChangeEmojiRequest`.
struct EmojiIndicatorOwner {
  Ref<SceneObject> IndicatorTransform;
  bool HasIndicator = false;
  PackedEntityWithWorld LinkedPackedEntity;

  STORED_FIELDS(IndicatorTransform, HasIndicator)
};

/// Pops an emoji. With an `AddFollowRequest` beside it, the emoji rides along.
struct CreateEmojiRequest {
  EmojiType Type{};
  Vec3 Position;
  /// In seconds; with 0 or less it stays until a `DestroyAllEmojiRequest`.
  float Duration = 0;
};

/// Goes on the owner; `None` hides its emoji.
struct ChangeEmojiRequest {
  EmojiType Type{};
};

struct DestroyAllEmojiRequest {};

}  // namespace game
