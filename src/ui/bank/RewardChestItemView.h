#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class UiRect;
}  // namespace engine

namespace game {

struct Reward;

/// One reward of a chest, as a card that starts face down.
class RewardChestItemView final : public Component {
 public:
  STORED_FIELDS(image, label, backgroundImage, face, back)

  void Init(const Reward& reward);
  void TurnFaceUp();
  UiRect& Rectangle() const;

 private:
  Ref<Image> image;
  Ref<Label> label;
  Ref<Image> backgroundImage;
  Ref<SceneObject> face;
  Ref<SceneObject> back;
};

}  // namespace game
