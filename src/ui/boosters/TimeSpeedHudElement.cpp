/*
 * Switches the button between an offer and a countdown each time `Run` executes while the element
 * is shown. The click hands over the plain effects filter, while the countdown needs an effect
 * that also carries `Active`.
 */
#include "ui/boosters/TimeSpeedHudElement.h"

#include "core/timers/Timer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "ui/boosters/BoosterOffer.h"

namespace game {

void TimeSpeedHudElement::Init() {
  HudElement::Init();
  button->Clicked.Subscribe(WhileInited(), [this] { Button_OnClick(); });
}

void TimeSpeedHudElement::Button_OnClick() const {
  RequestBooster(effects, AnalyticKeys::TryGetTimeSpeedBoost, AnalyticKeys::TimeSpeedBoostClaim);
}

void TimeSpeedHudElement::Run() {
  if (!IsShown()) return;
  const bool isRunning = !timeSpeedEffectsFilter->IsEmpty();
  activeRoot->SetActive(isRunning);
  inactiveRoot->SetActive(!isRunning);
  if (!isRunning) return;
  // The early return above ensures that `First` has something to find.
  const float timeLeft = GetComponent<TimeSpeedEffect>(timeSpeedEffectsFilter->First()).TimeLeft;
  timerLabel->SetText(TimerExtensions::ToTimeFormat(timeLeft));
}

}  // namespace game
