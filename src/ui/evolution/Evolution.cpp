#include "ui/evolution/Evolution.h"

#include <algorithm>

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
  return HasNextTimeline() &&
         std::ranges::count(Shared<SaveData>::Get().WinEnemyEras, CurrentTimelineEras().back()) > 0;
}

void ToggleLevelsMap() {
  const auto& hud = Shared<HudService>::Get();
  auto& tabs = *hud.GetHudElement<ControlPanelHudElement>(HudElementType::ControlPanel);
  if (hud.IsHudElementVisible(HudElementType::LevelMap)) {
    tabs.HideHudElement(HudElementType::LevelMap);
  } else {
    tabs.ShowHudElement(HudElementType::LevelMap);
  }
}

}  // namespace game
