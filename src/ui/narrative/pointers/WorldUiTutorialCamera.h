#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// A twin of the main camera that draws the tutorial's layer over the dimming.
class WorldUiTutorialCamera final : public Component {
 public:
  STORED_FIELDS(mainCamera)

  void Enable();
  void Disable();

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Ref<Camera> mainCamera;
  Ref<Camera> thisCamera;
};

}  // namespace game
