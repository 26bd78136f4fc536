/*
 * Answers the narrative's conditions from shared state at the moment of asking: the save, the
 * runtime data, the HUD and the screens. The checks here change nothing and remember nothing, so
 * an answer can turn from true back to false, as when a resource is spent.
 */
#include "ui/narrative/Triggers.h"

#include "core/Shared.h"
#include "engine/ui/Button.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"

namespace game {

bool BattleCountTrigger::IsTrue() const {
  return Shared<SaveData>::Get().ProfitableBattleCount >= battleCount;
}

bool ErasTrigger::IsTrue() const {
  const SaveData& save = Shared<SaveData>::Get();
  // With minimums of timeline 2, player era 1 and enemy era 3, timeline 2 is enough in any eras,
  // while timeline 1 needs both eras at once.
  return save.TimelineIndex >= minTimelineIndex ||
         (save.PlayerEraIndex >= minPlayerEraIndex && save.EnemyEraIndex >= minEnemyEraIndex);
}

bool GameplayStateTrigger::IsTrue() const { return Shared<RuntimeData>::Get().GameplayState == trigger; }

bool HudElementVisibilityTrigger::IsTrue() const {
  const HudService& hud = Shared<HudService>::Get();
  if (!IsShown) return hud.IsHudElementHidden(HudElementType);
  return hud.IsHudElementVisible(HudElementType) && !hud.IsHudElementsInTransactionState(HudElementType);
}

bool SequenceCompletedTrigger::IsTrue() const {
  return Shared<NarrativeProgress>::Get().CompletedSequencesIds.contains(SequenceId);
}

bool ObstacleCleanTrigger::IsTrue() const {
  // The reference to a destroyed object tests as null. An empty list is true at once.
  return std::ranges::all_of(TargetEntities, [](const auto& target) { return !target; });
}

bool ResourcesCountTrigger::IsTrue() const {
  return Shared<RuntimeData>::Get().GetResourceValue(resourceType) >= value;
}

bool TutorialButtonActiveTrigger::IsTrue() const {
  const Button* button = Shared<UiService>::Get().FindTutorialButton(TutorialButtonId);
  // Null means that no button is known by this id at present, which counts as not active.
  return button && button->IsRunning();
}

bool AllScreensHideTrigger::IsTrue() const {
  return Shared<UiService>::Get().CurrentScreenType() == UiScreenType::None;
}

}  // namespace game
