/*
 * Drives a pointer at one button from start to finish, while the derived class finds the button
 * and shows the finger. `OnStart` lifts the button onto a raised canvas and listens for its click.
 * `Execute` then answers false until the click has come or waiting has become pointless, and
 * `Cleanup` takes everything back.
 */
#include "ui/narrative/pointers/ButtonPointerAction.h"

#include "core/Shared.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "sdk/analytics/GameAnalyticsService.h"

namespace game {
namespace {

constexpr float LiftDelaySeconds = 0.1f;
/// Longer than a tab takes to unlock.
constexpr float PatienceSeconds = 3;

void Lift(Canvas& canvas) {
  canvas.OverrideSorting = true;
  canvas.SortingOrder = ButtonPointerAction::LiftedSortingOrder;
}

void PrepareButton(SceneObject& button) {
  if (auto* own = button.FindComponent<Canvas>()) return Lift(*own);
  // A canvas is drawn by the cameras of its own object's layer.
  button.Layer = button.FindInParents<Canvas>()->Object().Layer;
  auto& canvas = button.AddComponent<Canvas>();
  CallAfter(canvas, LiftDelaySeconds, [&canvas] { Lift(canvas); }).Unscaled();
}

void Lower(SceneObject& button) {
  button.RemoveComponent(button.GetComponent<Canvas>());
  button.RemoveComponent(button.GetComponent<CanvasRenderer>());
}

}  // namespace

void ButtonPointerAction::OnStart() {
  // What an earlier run left behind must go, or an old click would finish this run at once.
  isClicked = false;
  switchedOffSeconds = 0;
  tutorialButton = FindButton();
  isPointing = tutorialButton && tutorialButton->IsRunning();
  if (!isPointing) return;
  // Comes before `PointAt`, because a world pointer moves the button to another layer, which the
  // layer set here would overwrite.
  PrepareButton(tutorialButton->Object());
  tutorialButton->Clicked.Subscribe(whilePointing, [this] { OnButtonClicked(); });
  PointAt(tutorialButton->Object());
}

bool ButtonPointerAction::Execute() {
  if (!isClicked) {
    // A start that found no button ends here too, with the warning, on the first call.
    if (IsWorthWaiting()) return false;
    LogWarning("The tutorial pointer at {} has no button", Object().Path());
  } else if (!AnalyticKey.empty()) {
    Shared<GameAnalyticsService>::Get().SendEvent(
        fmt::format("{}_{}", AnalyticKeys::TutorialComplete, AnalyticKey));
  }
  Cleanup();
  return true;
}

bool ButtonPointerAction::IsWorthWaiting() {
  if (!tutorialButton || !tutorialButton->IsRunning()) return false;
  // Only an unbroken stretch counts: 2.9 seconds switched off and one frame switched on start
  // again from 0, while 2.9 and a further 0.2 make 3.1 and end the wait.
  switchedOffSeconds = tutorialButton->IsInteractable ? 0 : switchedOffSeconds + FrameTime();
  return switchedOffSeconds < PatienceSeconds;
}

void ButtonPointerAction::Cleanup() {
  // Cleanup may be asked for again, as by `OnExit` after `Execute`. The flag lets only the first
  // call through, and none if nothing was pointed at.
  if (!std::exchange(isPointing, false)) return;
  // Takes the finger off the button first, so that what `StopPointingAt` does to the button's
  // children leaves the pooled finger alone.
  PointerAction::Cleanup();
  whilePointing.End();
  SceneObject* button = tutorialButton ? &tutorialButton->Object() : nullptr;
  StopPointingAt(button);
  if (button) Lower(*button);
}

}  // namespace game
