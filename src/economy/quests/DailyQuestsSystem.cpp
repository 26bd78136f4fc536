/*
 * Wipes the day's quest progress and sets the next reset time; `QuestsSystem` picks the new quests
 * when it sees the event.
 */
#include "economy/quests/DailyQuestsSystem.h"

#include "economy/DailyReset.h"
#include "economy/quests/BaseQuestData.h"
#include "flow/remote/RemoteConfigsService.h"
#include "flow/save/SaveData.h"

namespace game {
namespace {

void ResetDailyQuests(bool withEvent) {
  QuestsProgress& progress = Shared<SaveData>::Get().QuestsProgress;
  progress = {};
  progress.QuestsLeft = Shared<RemoteConfigsService>::Get().DailyQuestsCount();
  progress.NextResetTimeLocal = GetNextResetTime();
  if (withEvent) Post(DailyQuestsResetEvent{});
}

}  // namespace

void DailyQuestsSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  if (!Shared<SaveData>::Get().QuestsProgress.NextResetTimeLocal) ResetDailyQuests(false);
}

void DailyQuestsSystem::Run(EcsSystems&) {
  // An event lives until the next run of this system, which clears it before it may post another.
  RemoveAllEntities(*events);
  std::optional<DateTime>& resetTime = Shared<SaveData>::Get().QuestsProgress.NextResetTimeLocal;
  BringBackFarReset("NextResetTimeLocal", resetTime);
  // Requests are taken first, so they are used up even when the time has come too.
  if (TakeRequests(*requests) || !resetTime || LocalNow() >= *resetTime) ResetDailyQuests(true);
}

}  // namespace game
