#include "ui/dungeon/DungeonsEnemiesDefeatedHudElement.h"

#include "engine/ui/Label.h"
#include "flow/state/RuntimeData.h"

namespace game {

void DungeonsEnemiesDefeatedHudElement::Run() {
  if (!IsShown()) return;
  const auto [defeated, total] = runtimeData->UndeadRuntimeData;
  enemiesDefeatedLabel->SetText(fmt::format("Undead defeated: {0} / {1}", defeated, total));
}

}  // namespace game
