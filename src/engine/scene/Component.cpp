/*
 * Turns changes of activity and enabling into single start and stop callbacks, and hands a running
 * component the frame phases that `Scenes` lists it for.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scenes.h"

namespace engine {

void Component::SetEnabled(bool isOn) {
  isEnabled = isOn;
  SyncRunning();
}

void Component::CreateIfDue() {
  if (isCreated || !object->IsActiveInHierarchy()) return;
  isCreated = true;
  OnCreate();
}

void Component::SyncRunning() {
  // Disabling alone leaves routines going; only an inactive object ends them here.
  if (!object->IsActiveInHierarchy()) StopAllRoutines();
  const bool shouldRun = isCreated && isEnabled && object->IsActiveInHierarchy();
  if (shouldRun == isRunning) return;
  isRunning = shouldRun;
  if (isRunning) {
    Scenes::Get().Enlist(*this);
    OnEnable();
  } else {
    // The phase lists may be in the middle of a walk, so this only asks for a later sweep.
    Scenes::Get().unwantedPhases |= listedPhases;
    runningScope.End();
    OnDisable();
  }
}

void Component::Ignore(FramePhase phase) {
  ignoredPhases |= Bit(phase);
  if (listedPhases & Bit(phase)) Scenes::Get().unwantedPhases |= Bit(phase);
}

void Component::Run(FramePhase phase) {
  if (Wants(FramePhase::FirstFrame)) {
    Ignore(FramePhase::FirstFrame);
    OnFirstFrame();
  }
  // Asked again because `OnFirstFrame` may have stopped the component.
  if (!Wants(phase)) return;
  switch (phase) {
    case FramePhase::FixedStep: return OnFixedStep();
    case FramePhase::Frame: return OnFrame();
    case FramePhase::LateFrame: return OnLateFrame();
    default: return;
  }
}

}  // namespace engine
