#pragma once

#include "flow/data/DungeonDifficulty.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Counts the defeated undead during a fight.
class DungeonsEnemiesDefeatedHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, enemiesDefeatedLabel, dungeonType)

  HudElementType Type() const override { return HudElementType::DungeonEnemiesDefeated; }
  void Run() override;

 private:
  Ref<Label> enemiesDefeatedLabel;
  DungeonType dungeonType{};
};

}  // namespace game
