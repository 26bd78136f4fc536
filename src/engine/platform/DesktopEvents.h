#pragma once

#include <optional>

#include "engine/input/DeviceEvent.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// What the event means to the engine, if anything. Positions are pixels from the window's bottom-left
/// corner.
std::optional<DeviceEvent> TranslateEvent(const SDL_Event& event, SDL_Window& window);

}  // namespace engine
