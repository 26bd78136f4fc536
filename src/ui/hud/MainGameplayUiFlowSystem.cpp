#include "ui/hud/MainGameplayUiFlowSystem.h"

#include "core/utilities/Collections.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

using enum HudElementType;
using Elements = std::initializer_list<HudElementType>;

/// Asked for anew every frame, which changes nothing once it holds.
void SetVisible(Elements types, bool isVisible) {
  auto& hud = Shared<HudService>::Get();
  for (HudElementType type : types) hud.SetHudElementVisible(type, isVisible);
}

void Show(Elements types) { SetVisible(types, true); }
void Hide(Elements types) { SetVisible(types, false); }

void Refresh(Elements types) {
  const auto& hud = Shared<HudService>::Get();
  for (HudElementType type : types) hud.GetHudElement<HudElement>(type)->UpdateView();
}

void ShowEvolutionOnceOpened() {
  if (Contains(Shared<SaveData>::Get().OpenedControlItems, LevelMap)) Show({EvolutionProgress});
}

void LetUpgradesBadgeReturn() { std::erase(Shared<RuntimeData>::Get().FirstControlItemsOpen, Upgrades); }

void FollowState(GameplayState state) {
  if (state == GameplayState::Base) {
    Show({SettingsButton, ControlPanel});
    Hide({BattlePanel, GoldCollectedResource});
    ShowEvolutionOnceOpened();
  } else if (state == GameplayState::Battle) {
    Hide({SettingsButton, ControlPanel, EvolutionProgress});
    Show({BattlePanel, GoldCollectedResource});
  } else if (state == GameplayState::BattleEnd) {
    Hide({SettingsButton, ControlPanel, EvolutionProgress, BattlePanel, GoldCollectedResource});
    LetUpgradesBadgeReturn();
  }
}

/// The card stays through a battle; the button is there between battles, from the first day with quests.
void FollowQuests(const RuntimeData& runtimeData) {
  const bool isAtBase = runtimeData.GameplayState == GameplayState::Base;
  SetVisible({QuestsButton}, isAtBase && !Shared<SaveData>::Get().QuestsProgress.GeneratedQuestsIds.empty());
  if (runtimeData.IsAllQuestsAreClaimed) {
    Hide({DailyQuests});
  } else if (isAtBase) {
    Show({DailyQuests});
  }
}

}  // namespace

void MainGameplayUiFlowSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  LetUpgradesBadgeReturn();
  Show({FlyCollected, SettingsButton, ControlPanel, GoldResource, GemResource});
  ShowEvolutionOnceOpened();
}

void MainGameplayUiFlowSystem::Run(EcsSystems&) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  FollowState(runtimeData.GameplayState);
  FollowQuests(runtimeData);
  if (!eraChanges->IsEmpty()) Refresh({EvolutionProgress, DailyQuests});
  Shared<UiService>::Get().ProcessScreens();
}

}  // namespace game
