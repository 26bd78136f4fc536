/*
 * Shows the dungeon's lasting HUD elements once at the start, then matches the leave button and
 * battle panel to the battle state each frame, before the screens are processed.
 */
#include "ui/hud/UndeadGameplayUiFlowSystem.h"

#include "flow/state/RuntimeData.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"

namespace game {

void UndeadGameplayUiFlowSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  auto& hud = Shared<HudService>::Get();
  hud.ShowHudElement(HudElementType::GemResource);
  hud.ShowHudElement(HudElementType::DungeonEnemiesDefeated);
  hud.ShowHudElement(HudElementType::FlyCollected);
}

void UndeadGameplayUiFlowSystem::Run(EcsSystems&) {
  const GameplayState state = Shared<RuntimeData>::Get().GameplayState;
  // Both are visible in `Battle` and hidden in `BattleEnd`; in other states they keep their last
  // request. Repeating it each frame is harmless, as the service ignores unchanged requests.
  if (state == GameplayState::Battle || state == GameplayState::BattleEnd) {
    auto& hud = Shared<HudService>::Get();
    hud.SetHudElementVisible(HudElementType::LeaveDungeon, state == GameplayState::Battle);
    hud.SetHudElementVisible(HudElementType::BattlePanel, state == GameplayState::Battle);
  }
  Shared<UiService>::Get().ProcessScreens();
}

}  // namespace game
