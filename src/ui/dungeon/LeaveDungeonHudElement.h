#pragma once

#include "flow/data/DungeonDifficulty.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Gives up a fight that is not yet decided.
class LeaveDungeonHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, leaveButton, dungeonType)

  HudElementType Type() const override { return HudElementType::LeaveDungeon; }
  void Show() override;

 private:
  Ref<Button> leaveButton;
  DungeonType dungeonType{};
};

}  // namespace game
