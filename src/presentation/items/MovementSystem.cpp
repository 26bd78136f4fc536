/*
 * Drives each `InMovement` from its first run, which builds the tween, to the run that finds it
 * complete and swaps the component for a `MovementFinishedEvent`. A move of type `None` finishes
 * without a tween.
 */
#include "presentation/items/MovementSystem.h"

#include "core/lifecycle/Lifecycle.h"
#include "presentation/items/MoveSequences.h"

namespace game {

namespace {

void Stop(int item) {
  GetComponent<InMovement>(item).MoveSequence.Kill();
  RemoveComponent<InMovement>(item);
}

void Finish(int item) {
  // The target is copied before `Stop` removes the component that holds it.
  AddOrGetComponent<MovementFinishedEvent>(item).TargetEntity = GetComponent<InMovement>(item).TargetEntity;
  Stop(item);
}

}  // namespace

void MovementSystem::Run(EcsSystems&) {
  for (int item : *items) {
    auto& movement = GetComponent<InMovement>(item);
    if (Has<DestroyRequest>(item)) {  // The move must not go on in the object's next use.
      Stop(item);
    } else if (movement.MovementType == MovementType::None || movement.MoveSequence.IsComplete()) {
      Finish(item);
    } else if (!movement.MoveSequence) {
      // The tween is kept so that a later run can still ask whether it is complete.
      movement.MoveSequence = CreateMoveSequence(TransformOf(item), movement).Kept();
    }
  }
}

void MovementSystem::Destroy(EcsSystems&) {
  for (int item : *items) Stop(item);
}

}  // namespace game
