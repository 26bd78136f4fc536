#pragma once

#include "engine/ui/Label.h"
#include "ui/hud/HudElement.h"

namespace game {

/// A caption over the battlefield, which no mode shows.
class BattleNumberHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, battleNumberLabel)

  HudElementType Type() const override { return HudElementType::BattleNumber; }
  void Run() override { battleNumberLabel->SetText("Battle N"); }

 private:
  Ref<Label> battleNumberLabel;
};

}  // namespace game
