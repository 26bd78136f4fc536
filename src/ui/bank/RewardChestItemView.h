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
  engine::Image& Image() const { return *image; }
  engine::Label& Label() const { return *label; }
  engine::Image& BackgroundImage() const { return *backgroundImage; }

 private:
  Ref<engine::Image> image;
  Ref<engine::Label> label;
  Ref<engine::Image> backgroundImage;
  Ref<SceneObject> face;
  Ref<SceneObject> back;
};

}  // namespace game
