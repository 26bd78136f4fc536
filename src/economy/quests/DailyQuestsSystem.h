#pragma once

#include "core/System.h"

namespace game {

struct DailyQuestsResetEvent;
struct ResetDailyQuestRequest;

/// Empties the day's quests each morning, and on request.
class DailyQuestsSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  Filter<ResetDailyQuestRequest> requests;
  Filter<DailyQuestsResetEvent> events;
};

}  // namespace game
