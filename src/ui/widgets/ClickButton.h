#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace game {

/// A button for pollers: `IsClick` holds for the rest of the frame in which it was clicked.
class ClickButton final : public Button {
 public:
  bool IsClick = false;

 private:
  void OnClicked() override {
    IsClick = true;
    Button::OnClicked();
  }
  void OnLateFrame() override { IsClick = false; }
  void OnDisable() override { IsClick = false; }
};

}  // namespace game
