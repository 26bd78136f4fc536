#include "ui/hud/MainGameplayUiFlowSystem.h"

#include "core/utilities/Collections.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/controlpanel/ControlPanelItem.h"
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

/// Widens `extent` by what the object and its active descendants draw, in the space of `space`.
void AddDrawnExtent(SceneObject& object, const SceneObject& space, std::optional<Rect>& extent) {
  if (object.FindComponent<Image>()) {
    const Rect bounds = UiRect::Of(object).BoundsIn(space);
    extent = extent ? Rect{glm::min(extent->Min, bounds.Min), glm::max(extent->Max, bounds.Max)} : bounds;
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive()) AddDrawnExtent(*child, space, extent);
  }
}

/// Where the element draws, in its own space, which is the HUD's wherever it stands while it is shown; also
/// while it is hidden.
Rect DrawnExtent(const HudElement& element) {
  std::optional<Rect> extent;
  AddDrawnExtent(element.Object(), element.Object(), extent);
  return extent.value_or(Rect{});
}

}  // namespace

/// The card stays through a battle; the button is there between battles, from the first day with quests.
void MainGameplayUiFlowSystem::FollowQuests(const RuntimeData& runtimeData) {
  const bool isAtBase = runtimeData.GameplayState == GameplayState::Base;
  SetVisible({QuestsButton}, isAtBase && !Shared<SaveData>::Get().QuestsProgress.GeneratedQuestsIds.empty());
  if (runtimeData.IsAllQuestsAreClaimed) {
    Hide({DailyQuests});
  } else if (isAtBase) {
    SetVisible({DailyQuests}, !IsQuestCardCovered());
  }
}

/// A panel that rises over the card would show it cut off, so the card makes way for it. Where the screen is
/// tall enough, the card stands clear above the panels and stays. Judged once for each panel that opens.
bool MainGameplayUiFlowSystem::IsQuestCardCovered() {
  const ControlPanelItem* tab = ControlPanelHudElement::Get().CurrentControlPanelItem();
  const HudElementType panel = tab ? tab->ShowHudElement() : None;
  if (panel == lastTab) return doesLastTabCoverCard;
  lastTab = panel;
  const auto& hud = Shared<HudService>::Get();
  doesLastTabCoverCard = panel != None &&
                         panel != ControlPanelHudElement::Get().DefaultControlPanelItemType() &&
                         !DrawnExtent(*hud.GetHudElement<HudElement>(panel))
                              .Intersection(DrawnExtent(*hud.GetHudElement<HudElement>(DailyQuests)))
                              .IsEmpty();
  return doesLastTabCoverCard;
}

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
