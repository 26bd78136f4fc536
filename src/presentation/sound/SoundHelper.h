#pragma once

#include <optional>

#include "engine/ecs/Entity.h"
#include "presentation/sound/SoundId.h"

/// Asks for a sound, which plays when `SoundSystem` next runs. `SoundId::None` is silence.
namespace game::SoundHelper {

/// Does nothing before the first world, when a button may already be pressed.
void PlayUiSound(SoundId soundId);

/// Plays from the entity's `SoundsSource`.
void PlaySound(SoundId soundId, PackedEntity sourceEntity, std::optional<float> pitchStepMultiplier = {});

}  // namespace game::SoundHelper
