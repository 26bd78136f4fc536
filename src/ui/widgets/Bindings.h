#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "flow/data/ResourceType.h"
#include "presentation/sound/SoundId.h"

namespace engine {
class Button;
}  // namespace engine

// How views listen. Each binding ends with its owner (`WhileInited()`, `WhileShown()`, `WhileRunning()`), so
// there is nothing to undo.
namespace game {

/// Answers a click with the sound, then with `action`. `SoundId::None` leaves the sound to the action.
void OnClick(const Trackable& owner, Button& button, std::function<void()> action,
             SoundId sound = SoundId::UiButtonDoubleClick);

/// Makes the button hide the current screen.
void CloseScreenOnClick(const Trackable& owner, Button& button);

/// Calls `refresh` now, and whenever one of the events is raised.
template <class... Events>
void KeepFresh(const Trackable& owner, const std::function<void()>& refresh, Events&... events) {
  (events.Subscribe(owner, [refresh](const auto&...) { refresh(); }), ...);
  refresh();
}

/// Calls `refresh` now, and whenever the player's stock of that resource changes.
void KeepFresh(const Trackable& owner, const std::function<void()>& refresh, ResourceType resource);

}  // namespace game
