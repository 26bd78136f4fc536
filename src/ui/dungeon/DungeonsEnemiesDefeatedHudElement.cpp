/*
 * Redraws the tally of defeated undead against the total in Run() while the element is shown;
 * hidden, it skips the work.
 */
#include "ui/dungeon/DungeonsEnemiesDefeatedHudElement.h"

#include "engine/ui/Label.h"
#include "flow/state/RuntimeData.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

void DungeonsEnemiesDefeatedHudElement::Run() {
  if (!IsShown()) return;
  const auto [defeated, total] = runtimeData->UndeadRuntimeData;
  enemiesDefeatedLabel->SetText(fmt::format("{0} {1} / {2}", Translate("Dungeon.Defeated"), defeated, total));
}

}  // namespace game
