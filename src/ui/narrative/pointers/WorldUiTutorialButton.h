#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "ui/screens/TutorialButtonId.h"

namespace engine {
class Button;
}

namespace game {

/// Offers a button in the world to the tutorial, from when its group can be touched until it is disabled.
class WorldUiTutorialButton final : public Component {
 public:
  STORED_FIELDS(TutorialButtonId)

  game::TutorialButtonId TutorialButtonId{};
  Ref<engine::Button> Button;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

  bool isRegistered = false;
};

}  // namespace game
