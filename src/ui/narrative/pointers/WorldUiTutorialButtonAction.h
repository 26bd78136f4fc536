#pragma once

#include "ui/narrative/pointers/ButtonPointerAction.h"
#include "ui/screens/TutorialButtonId.h"

namespace game {

/// Points at a registered button that stands in the world, which the tutorial's camera draws meanwhile.
class WorldUiTutorialButtonAction final : public ButtonPointerAction {
 public:
  STORED_FIELDS_EXTENDING(ButtonPointerAction, ButtonId)

  TutorialButtonId ButtonId{};

 private:
  Button* FindButton() const override;
  void PointAt(SceneObject& button) override;
  void StopPointingAt(SceneObject* button) override;
};

}  // namespace game
