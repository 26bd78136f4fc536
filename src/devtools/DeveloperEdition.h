#pragma once

#include <string_view>

#include "flow/startup/Edition.h"

namespace game {

/// The folder of the developer build's data, beside the player's.
inline constexpr const char* DeveloperDataFolder = "aeonmarch-dev";

/// The game with the developer tools, which opens that scene. Throws for an unknown one, naming the known.
Edition DeveloperEdition(std::string_view scene = "game");

}  // namespace game
