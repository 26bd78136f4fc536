/*
 * Declares the HUD element behind the settings button; it holds only that button and binds its
 * click in Init.
 */
#pragma once

#include "ui/hud/HudElement.h"

namespace engine {
class Button;
}

namespace game {

class SettingsHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, settingsButton)

  HudElementType Type() const override { return HudElementType::SettingsButton; }
  void Init() override;

 private:
  Ref<Button> settingsButton;
};

}  // namespace game
