#pragma once

#include "core/System.h"
#include "engine/routines/Routine.h"

namespace game {

struct EraChangedEvent;
struct GoToNextEraRequest;
struct GoToPreviousEraRequest;
enum class TeamId;

/// Moves the two sides through the eras of a timeline, and the player on to the next timeline.
class EraSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  void ProcessGoToPreviousEraRequest(TeamId team);
  void ProcessGoToNextEraRequest(TeamId team);
  void AdvancePlayer();

  Routine EvolveCoroutine(int eraIndexDiff);
  Routine ChangeTimelineCoroutine();

  Filter<GoToPreviousEraRequest> previousRequests;
  Filter<GoToNextEraRequest> nextRequests;
  Filter<EraChangedEvent> changedEvents;
  RoutineHandle timelineChange;
};

}  // namespace game
