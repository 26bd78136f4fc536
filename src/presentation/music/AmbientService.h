#pragma once

#include "presentation/music/TrackPlayer.h"

namespace game {

/// Plays the ambient loop, which follows the sound switch.
class AmbientService final : public TrackPlayer {};

}  // namespace game
