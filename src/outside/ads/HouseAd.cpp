/*
 * Runs one showing at a time: `Open` resets the countdown and activates the object, and each frame
 * shortens the time left until `Finished` is raised.
 */
#include "outside/ads/HouseAd.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace outside {

void HouseAd::Open(float seconds, bool isRewarded) {
  duration = timeLeft = seconds;
  hasReward = isRewarded;
  UpdateView();
  Object().SetActive(true);
}

void HouseAd::OnEnable() {
  closeButton->Clicked.Subscribe(WhileRunning(), [this] {
    // Deactivated first, so that a `Closed` listener may open the ad again without having it
    // hidden.
    Object().SetActive(false);
    Closed.Raise();
  });
}

void HouseAd::OnFrame() {
  // Without this, `Finished` would be raised again on later frames.
  if (IsFinished()) return;
  // A long frame, such as the first after a pause, was not spent watching.
  timeLeft -= std::min(engine::UnscaledFrameTime(), engine::Clock::MaxFrameTime);
  UpdateView();
  if (IsFinished()) Finished.Raise();
}

void HouseAd::UpdateView() {
  // Rounded up: 4.2 seconds left read "5", and "0" is never shown.
  countdownLabel->SetText(IsFinished() ? "" : std::to_string(static_cast<int>(std::ceil(timeLeft))));
  // With 2 of 5 seconds left the ring is 0.6 full. The finished case also keeps a zero duration
  // out of the division.
  countdownRing->FillAmount = IsFinished() ? 1 : 1 - timeLeft / duration;
  finishedMark->SetActive(IsFinished());
  rewardPending->SetActive(hasReward && !IsFinished());
  rewardEarned->SetActive(hasReward && IsFinished());
}

}  // namespace outside
