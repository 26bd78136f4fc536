#pragma once

#include <optional>

#include "engine/ecs/Entity.h"
#include "presentation/sound/SoundId.h"

/// Each of these lives on an entity of its own, which `SoundSystem` deletes.
namespace game {

struct PlayUiSoundRequest {
  game::SoundId SoundId{};
};

struct PlaySoundRequest {
  PackedEntity SoundsSourceEntity;
  game::SoundId SoundId{};
  std::optional<float> PitchStepMultiplier;
};

struct StopSoundRequest {
  PackedEntity SoundsSourceEntity;
  game::SoundId SoundId{};
};

}  // namespace game
