/*
 * A click flips the value through `SetOn`, which switches the two optional objects before it
 * raises the event; the base button's own click handling comes last.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Toggle::SetOn(bool isNowOn) {
  if (isNowOn == isOn) return;
  SetOnSilently(isNowOn);
  Changed.Raise(isOn);
}

void Toggle::SetOnSilently(bool isNowOn) {
  isOn = isNowOn;
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnLoaded() {
  Button::OnLoaded();
  SetOnSilently(isOn);
}

void Toggle::OnClicked() {
  SetOn(!isOn);
  Button::OnClicked();
}

}  // namespace engine
