#pragma once

#include "core/System.h"

namespace game {

class BaseQuestData;
struct DailyQuestsResetEvent;
struct QuestsProgress;

/// Generates the day's quests and works through them in order: only the active one counts, until it is
/// claimed.
class QuestsSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override { Activate(nullptr); }

 private:
  void StartIfAvailable();
  /// Keeps the quests that the save already holds.
  void GenerateQuests();
  void UpdateQuests(QuestsProgress& progress);
  void UpdateActiveQuest(QuestsProgress& progress);
  void Activate(BaseQuestData* quest);

  Filter<DailyQuestsResetEvent> resetEvents;
  /// Also kept here, because a reset wipes the progress before the quest can be shut down.
  BaseQuestData* activeQuest = nullptr;
  bool isQuestsAvailable = false;
};

}  // namespace game
