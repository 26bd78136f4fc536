/*
 * Lists the dungeon cards found among its children and counts down to the next key refill. Init()
 * collects the cards, UpdateView() redraws the timer and the cards together, and Run() calls it
 * again once updateTimer has run out.
 */
#include "ui/dungeon/DungeonsHudElement.h"

#include "core/Shared.h"
#include "engine/base/Clock.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "ui/dungeon/DungeonView.h"

namespace game {

void DungeonsHudElement::Init() {
  HudElement::Init();
  dungeonHudElements.clear();
  // Of the locked dungeons, only the next one is shown.
  bool isLockedStillVisible = true;
  for (DungeonView* view : Object().FindAllInChildren<DungeonView>(Inactive::Include)) {
    dungeonHudElements.emplace_back(view);
    // The flag is passed on still true until one card's Init() returns true; the cards after it
    // get false.
    if (view->Init(DungeonType::Undead, isLockedStillVisible)) isLockedStillVisible = false;
  }
}

void DungeonsHudElement::Run() {
  if (!IsShown()) return;
  updateTimer -= UnscaledFrameTime();
  // The cards too, since the keys are refilled when the timer runs out.
  if (updateTimer <= 0 && Shared<SaveData>::Get().NextKeysResetTimeLocal) UpdateView();
}

void DungeonsHudElement::UpdateView() {
  HudElement::UpdateView();
  UpdateTimer();
  for (const auto& view : dungeonHudElements) view->UpdateView();
}

void DungeonsHudElement::UpdateTimer() {
  const auto resetTime = Shared<SaveData>::Get().NextKeysResetTimeLocal;
  const auto seconds =
      static_cast<long long>(resetTime ? std::max((*resetTime - LocalNow()).TotalSeconds(), 0.0) : 0);
  timerLabel->SetText(fmt::format("{:02}h {:02}m", seconds / 3600, seconds / 60 % 60));
  // With 3725 seconds left the label reads 01h 02m and the next redraw is 5 seconds away.
  updateTimer = static_cast<float>(seconds % 60);
}

}  // namespace game
