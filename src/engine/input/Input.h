#pragma once

#include <bitset>
#include <vector>

#include "engine/base/Module.h"
#include "engine/input/DeviceEvent.h"

namespace engine {

NAMED_ENUM(TouchPhase, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4);

/// A finger on the screen. The mouse is finger 0 while its left button is down.
struct Touch {
  int FingerId = 0;
  TouchPhase Phase{};
  /// In pixels from the bottom-left corner.
  Vec2 Position;
  /// How far it has moved since the previous frame.
  Vec2 Delta;

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// The touches and keys of this frame. However short a touch is, it shows as `Began` in one frame and as
/// `Ended` or `Canceled` in a later one.
class Input final : public Module<Input> {
 public:
  /// In the order the fingers came down.
  const std::vector<Touch>& Touches() const { return touches; }

  bool IsKeyHeld(KeyCode key) const { return heldKeys[static_cast<int>(key)]; }
  /// True in the frame in which the key went down.
  bool WasKeyPressed(KeyCode key) const { return pressedKeys[static_cast<int>(key)]; }

  /// Queues a touch or key event for `BeginFrame`.
  void Post(const DeviceEvent& event) { pending.push_back(event); }
  /// Queues the cancelling of every touch and the release of every key.
  void Interrupt();
  void BeginFrame();

 private:
  using KeySet = std::bitset<static_cast<int>(KeyCode::Count)>;

  /// False when the event has to wait for the next frame.
  bool Apply(const DeviceEvent& event);
  bool ApplyToTouch(const DeviceEvent& event);

  std::vector<DeviceEvent> pending;
  std::vector<Touch> touches;
  KeySet heldKeys;
  KeySet pressedKeys;
};

}  // namespace engine
