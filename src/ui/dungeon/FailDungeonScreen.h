#pragma once

#include "engine/ui/Button.h"
#include "ui/screens/UiScreen.h"
#include "ui/widgets/Bindings.h"

namespace game {

/// Follows a lost fight that took the last free key.
class FailDungeonScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton)

  UiScreenType ScreenType() const override { return UiScreenType::FailDungeon; }

 private:
  void OnEnable() override { CloseScreenOnClick(WhileRunning(), *closeButton); }

  Ref<Button> closeButton;
};

}  // namespace game
