#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/screens/TutorialButtonId.h"

namespace game {

/// Marks a button as one that the tutorial can point at. Those of the screens are registered with them, and
/// those of the HUD when they first show.
class UiTutorialButton final : public Component {
 public:
  STORED_FIELDS(TutorialButtonId)

  void Init() { Button = Object().GetComponent<engine::Button>(); }

  game::TutorialButtonId TutorialButtonId{};
  Ref<engine::Button> Button;

 private:
  void OnEnable() override;
};

}  // namespace game
