/*
 * Fills the evolution bar and drives its warning pointer. UpdateView() caches the price that
 * Progress() divides by, so it has to run again after the era changes. Gold changes move only the
 * fill.
 */
#include "ui/evolution/EvolutionProgressHudElement.h"

#include "economy/eras/ErasData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/evolution/Evolution.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/WarningPointer.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

void EvolutionProgressHudElement::Show() {
  HudElement::Show();
  OnClick(WhileShown(), *evolutionMapButton, ToggleLevelsMap);
  KeepFresh(
      WhileShown(), [this] { UpdateFill(false); }, ResourceType::Gold);
}

void EvolutionProgressHudElement::UpdateView() {
  evolutionPrice = GetEvolutionPrice();
  // The pointer is gone after this, which is why both this line and Run() test it first.
  if (warningPointer && !NextEra() && !HasNextTimeline()) warningPointer->Object().Destroy();
  UpdateFill(true);
}

void EvolutionProgressHudElement::Run() {
  // Compares the bar's own fill, not Progress(), with a full bar.
  if (IsShown() && warningPointer) warningPointer->CustomUpdate(AreFillsEqual(progressBar->ActualFill(), 1));
}

void EvolutionProgressHudElement::UpdateFill(bool isImmediately) {
  progressBar->UpdateFill(Clamp01(Progress()), isImmediately);
}

float EvolutionProgressHudElement::Progress() const {
  // An empty price has no amount to divide by, so 3 beaten eras of 6 give 0.5. Otherwise a stock
  // of 250 against 1000 gives 0.25, and UpdateFill() clamps a surplus to 1.
  if (evolutionPrice.IsEmpty()) {
    return static_cast<float>(Shared<SaveData>::Get().WinEnemyEras.size()) /
           static_cast<float>(CurrentTimelineEras().size());
  }
  const BigDouble stock = runtimeData->GetResourceValue(evolutionPrice.ResourceType);
  return static_cast<float>((stock / evolutionPrice.Amount).ToDouble());
}

}  // namespace game
