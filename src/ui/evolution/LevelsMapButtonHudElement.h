#pragma once

#include "ui/hud/HudElement.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class WarningPointer;

/// A button that opens and closes the map, for whoever shows it.
class LevelsMapButtonHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, mapButton, warningPointer)

  HudElementType Type() const override { return HudElementType::LevelMapButton; }

 private:
  void OnEnable() override;

  Ref<Button> mapButton;
  Ref<WarningPointer> warningPointer;
};

}  // namespace game
