/*
 * Implements the small steps a narrative sequence is built from. Actions that only override
 * OnStart do their work there and are done in the same frame through the inherited Execute, while
 * the waiting ones return false from Execute until their condition holds. Effects on entities are
 * made by adding request components.
 */
#include "ui/narrative/Actions.h"

#include "core/System.h"
#include "core/entities/HybridEntity.h"
#include "core/utilities/Collections.h"
#include "engine/base/Log.h"
#include "flow/save/SaveData.h"
#include "presentation/appear/Unlockable.h"
#include "presentation/flash/Flashable.h"
#include "sdk/analytics/AnalyticsHelper.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

/// A target that is gone is passed over.
template <class Request>
void Mark(const Ref<HybridEntity>& target) {
  if (target && target->Entity() != EcsEntity::None) AddOrGetComponent<Request>(target->Entity());
}

}  // namespace

bool SendAnalyticsEventAction::Execute() {
  AnalyticsHelper::SendEventWithLevelIndex(AnalyticsEvent);
  return true;
}

bool ChangeCameraTargetAction::Execute() {
  Post(ChangeCameraTargetRequest{TargetTransform, CameraState, MoveTime, IsImmediately});
  return true;
}

// Asks anew on each call and keeps nothing, so it is done at once when no camera is moving.
bool WaitForCameraAction::Execute() { return Filter<CameraSettings, CameraMoving>()->IsEmpty(); }

void StartFlashingAction::OnStart() { std::ranges::for_each(TargetEntities, Mark<StartFlashingRequest>); }

void StopFlashingAction::OnStart() { std::ranges::for_each(TargetEntities, Mark<StopFlashingRequest>); }

void ChangeHudElementsAction::OnStart() {
  for (HudElementType type : HudElementTypes) {
    Shared<HudService>::Get().SetHudElementVisible(type, HudVisibility == Visibility::Show, IsImmediately);
  }
}

bool BeginNarrativeChainAction::Execute() {
  NarrativeProgress->IsNarrativeChainInProgress = true;
  return true;
}

bool EndNarrativeChainAction::Execute() {
  NarrativeProgress->IsNarrativeChainInProgress = false;
  return true;
}

void DebugLogAction::OnStart() { LogInfo("[Action] {}]", Message); }

bool WaitForSecondsAction::Execute() {
  // With a WaitTime of 1 and frames of 0.25 seconds the sum reaches 1 on the fourth call, which
  // ends the wait. A WaitTime of 0 ends on the first call.
  currentTime += FrameTime();
  return WaitTime <= currentTime;
}

void AddUnlockEventAction::OnStart() { Mark<UnlockEvent>(TargetEntity); }

bool OpenControlItemAction::Execute() {
  // Restore runs this too, so the panel is only told of an item that was newly added to the save
  // data.
  if (AddUnique(Shared<SaveData>::Get().OpenedControlItems, hudElementType)) {
    ControlPanelHudElement::Get().UnlockControlPanelItem(hudElementType);
  }
  return true;
}

}  // namespace game
