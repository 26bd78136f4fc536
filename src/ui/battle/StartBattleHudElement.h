#pragma once

#include "ui/hud/HudElement.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class LocalizedLabel;

/// The button that starts a battle, and the arrows that choose among the enemy eras reached so far.
class StartBattleHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, previousEraButton, nextEraButton, startBattleButton, enemyEraLabel)

  HudElementType Type() const override { return HudElementType::StartBattle; }
  void Init() override;
  void Show() override;
  void Run() override;

 private:
  void UpdateButtonsState();
  void ShowEnemyEra();

  Ref<Button> previousEraButton;
  Ref<Button> nextEraButton;
  Ref<Button> startBattleButton;
  Ref<LocalizedLabel> enemyEraLabel;
};

}  // namespace game
