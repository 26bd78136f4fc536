/*
 * Answers from the era data and the save what evolving costs and whether the next timeline is
 * open, and toggles the map through the tab bar.
 */
#include "ui/evolution/Evolution.h"

#include "core/utilities/Collections.h"
#include "economy/eras/ErasData.h"
#include "flow/save/SaveData.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/hud/HudService.h"

namespace game {

Price GetEvolutionPrice() {
  const EraData* next = NextEra();
  return next ? next->EvolvePrice : Price::Empty;
}

bool IsNextTimelineOpen() {
  // Only the last era counts: wins over earlier ones do not open the timeline.
  return HasNextTimeline() && Contains(Shared<SaveData>::Get().WinEnemyEras, CurrentTimelineEras().back());
}

void ToggleLevelsMap() {
  auto& tabs = ControlPanelHudElement::Get();
  if (Shared<HudService>::Get().IsHudElementVisible(HudElementType::LevelMap)) {
    tabs.HideHudElement(HudElementType::LevelMap);
  } else {
    tabs.ShowHudElement(HudElementType::LevelMap);
  }
}

}  // namespace game
