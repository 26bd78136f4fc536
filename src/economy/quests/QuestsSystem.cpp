/*
 * Takes the player through the day's quests, with the state in the save and the counting in the
 * quest objects. Until enough profitable battles are won, a run only checks whether quests may
 * start. After that, each run first rebuilds the quests if a reset was announced, then drops
 * claimed ones from the visible list, advances the active quest, and refills the list.
 */
#include "economy/quests/QuestsSystem.h"

#include "core/utilities/Collections.h"
#include "economy/quests/QuestsData.h"
#include "flow/data/UiData.h"
#include "flow/save/SaveData.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"

namespace game {
namespace {

QuestsProgress& Progress() { return Shared<SaveData>::Get().QuestsProgress; }

BaseQuestData* FindActiveQuest(const QuestsProgress& progress) {
  // An index past the end means that the day's last quest was claimed, so nothing is active.
  if (progress.CurrentQuestIndex >= std::ssize(progress.GeneratedQuestsIds)) return nullptr;
  return Shared<QuestsData>::Get().QuestIdsSet[progress.GeneratedQuestsIds[progress.CurrentQuestIndex]];
}

bool IsQuestClaimed(QuestId id) { return Contains(Progress().ClaimedQuestsIds, id); }

bool IsQuestCompleted(const BaseQuestData& quest) {
  const QuestProgressData* count = Progress().ProgressDataSet.Find(quest.Id);
  return count && count->CurrentCount >= count->TotalCount;
}

void FillVisibleQuests(QuestsProgress& progress) {
  const int maxVisibleQuestsCount = Shared<UiData>::Get().QuestsPanel.MaxVisibleQuestsCount;
  for (QuestId id : progress.GeneratedQuestsIds) {
    // With room for 3 of 5 quests, claiming the first leaves two visible, and the fourth takes the
    // free place.
    if (std::ssize(progress.VisibleQuestIds) >= maxVisibleQuestsCount) return;
    if (!IsQuestClaimed(id)) AddUnique(progress.VisibleQuestIds, id);
  }
}

}  // namespace

void QuestsSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  StartIfAvailable();
}

void QuestsSystem::Run(EcsSystems&) {
  if (!isQuestsAvailable) {
    StartIfAvailable();
    Shared<RuntimeData>::Get().IsAllQuestsAreClaimed = true;
    return;
  }
  // Must come before the update, because the reset has emptied the progress entries that the
  // active quest is looked up in.
  if (!resetEvents->IsEmpty()) GenerateQuests();
  UpdateQuests(Progress());
}

void QuestsSystem::StartIfAvailable() {
  isQuestsAvailable =
      Shared<SaveData>::Get().ProfitableBattleCount >= Shared<QuestsData>::Get().ActivateQuestsBattle;
  if (isQuestsAvailable) GenerateQuests();
}

void QuestsSystem::GenerateQuests() {
  const QuestsData& data = Shared<QuestsData>::Get();
  QuestsProgress& progress = Progress();
  if (progress.GeneratedQuestsIds.empty()) {
    // Draws again when a quest was already chosen; the template check in `QuestsData::Init`
    // ensures that enough different ones exist.
    for (QuestType type : data.GetRandomGenerateTemplate().Quests) {
      while (!AddUnique(progress.GeneratedQuestsIds, data.GetRandomQuest(type).Id)) continue;
    }
  }
  for (QuestId id : progress.GeneratedQuestsIds) {
    if (!progress.ProgressDataSet.Contains(id)) {
      progress.ProgressDataSet.Add(id, data.QuestIdsSet[id]->Generate());
    }
  }
  Activate(FindActiveQuest(progress));
}

void QuestsSystem::UpdateQuests(QuestsProgress& progress) {
  const int claimedCount = static_cast<int>(std::erase_if(progress.VisibleQuestIds, IsQuestClaimed));
  // A claimed quest leaves the visible list once, so it is subtracted once.
  progress.QuestsLeft = std::max(0, progress.QuestsLeft - claimedCount);

  if (activeQuest) UpdateActiveQuest(progress);
  FillVisibleQuests(progress);
  Shared<RuntimeData>::Get().IsAllQuestsAreClaimed = progress.VisibleQuestIds.empty();
}

void QuestsSystem::UpdateActiveQuest(QuestsProgress& progress) {
  // One step is taken per run. A count that reaches its goal is seen as completed in the next run,
  // and the sound and save happen once, because `AddUnique` then refuses the id.
  if (IsQuestClaimed(activeQuest->Id)) {
    ++progress.CurrentQuestIndex;
    Activate(FindActiveQuest(progress));
  } else if (IsQuestCompleted(*activeQuest) && AddUnique(progress.CompletedQuestsIds, activeQuest->Id)) {
    SoundHelper::PlayUiSound(SoundId::UiQuestComplete);
    Post(SaveProgressRequest{});
  } else {
    activeQuest->UpdateProgress(progress.ProgressDataSet[activeQuest->Id]);
  }
}

void QuestsSystem::Activate(BaseQuestData* quest) {
  // The old quest ends its subscriptions before the new one starts, which also holds when both are
  // the same object.
  if (activeQuest) activeQuest->Shutdown();
  Progress().ActiveBaseQuestData = activeQuest = quest;
  if (activeQuest) activeQuest->Init();
}

}  // namespace game
