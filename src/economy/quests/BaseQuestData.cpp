/*
 * Supplies what all quests share: translated texts, capped progress and a reward that is paid
 * once. A claim is recorded in the save, where `QuestsSystem` finds it and moves on.
 */
#include "economy/quests/BaseQuestData.h"

#include "core/utilities/Collections.h"
#include "economy/quests/QuestsData.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

std::string BaseQuestData::HudText() const { return Translate(hudTextKey); }

std::string BaseQuestData::TitleText() const { return Translate(titleTextKey); }

void BaseQuestData::UpdateProgress(QuestProgressData& progress) {
  // With 8 of 10 done, a count of 5 gives min(13, 10) = 10, and the other 3 are lost.
  progress.CurrentCount = std::min(progress.CurrentCount + TakeCount(), progress.TotalCount);
}

bool CanClaimQuest(QuestId id) {
  const QuestsProgress& progress = Shared<SaveData>::Get().QuestsProgress;
  return Contains(progress.CompletedQuestsIds, id) && !Contains(progress.ClaimedQuestsIds, id);
}

bool TryClaimQuest(QuestId id) {
  if (!CanClaimQuest(id)) return false;
  // Recorded before the payment, so a second call fails `CanClaimQuest` and pays nothing.
  Shared<SaveData>::Get().QuestsProgress.ClaimedQuestsIds.push_back(id);

  const BaseQuestData& quest = *Shared<QuestsData>::Get().QuestIdsSet[id];
  if (quest.RewardResourceType != ResourceType::None) {
    Shared<RuntimeData>::Get().IncrementResourceValue(quest.RewardResourceType, quest.ResourceReward);
  }
  return true;
}

}  // namespace game
