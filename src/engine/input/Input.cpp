/*
 * Turns queued device events into the touches and keys of one frame. `BeginFrame` drops the
 * touches that are over, resets what lasts a single frame, then applies events until one has to
 * wait. That event and all behind it stay queued, which keeps their order.
 */
#include "engine/input/Input.h"

namespace engine {

using Kind = DeviceEvent::Kind;

void Input::Interrupt() {
  pending.clear();
  for (const Touch& touch : touches) Post({Kind::Cancel, touch.FingerId, touch.Position});
  heldKeys.reset();
}

void Input::BeginFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) {
    touch.Phase = TouchPhase::Stationary;
    touch.Delta = Vec2(0);
  }
  pressedKeys.reset();

  auto waiting = pending.begin();
  while (waiting != pending.end() && Apply(*waiting)) ++waiting;
  pending.erase(pending.begin(), waiting);
}

bool Input::Apply(const DeviceEvent& event) {
  if (event.Type != Kind::KeyDown && event.Type != Kind::KeyUp) return ApplyToTouch(event);
  const int key = static_cast<int>(event.Key);
  const bool isDown = event.Type == Kind::KeyDown;
  // Tested before `heldKeys` changes, so a repeated key-down is no new press.
  if (isDown && !heldKeys[key]) pressedKeys.set(key);
  heldKeys[key] = isDown;
  return true;
}

bool Input::ApplyToTouch(const DeviceEvent& event) {
  const auto touch = std::ranges::find(touches, event.FingerId, &Touch::FingerId);
  if (touch == touches.end()) {
    if (event.Type == Kind::Press) touches.push_back({event.FingerId, TouchPhase::Began, event.Position});
    return true;
  }
  // When a press and its release are queued together, the release waits here, so the touch shows
  // `Began` now and `Ended` next frame.
  if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;

  touch->Delta += event.Position - touch->Position;
  touch->Position = event.Position;
  if (touch->Delta != Vec2(0)) touch->Phase = TouchPhase::Moved;
  if (event.Type == Kind::Release) touch->Phase = TouchPhase::Ended;
  if (event.Type == Kind::Cancel) touch->Phase = TouchPhase::Canceled;
  return true;
}

}  // namespace engine
