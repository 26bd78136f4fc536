/*
 * Posts sound requests to the ECS world instead of playing them directly. Only the UI variant
 * checks for a world; PlaySound needs one to exist.
 */
#include "presentation/sound/SoundHelper.h"

#include "core/entities/EntityExtensions.h"
#include "presentation/sound/SoundRequests.h"

namespace game::SoundHelper {

void PlayUiSound(SoundId soundId) {
  if (Shared<EcsWorld>::Has()) Post(PlayUiSoundRequest{soundId});
}

void PlaySound(SoundId soundId, PackedEntity sourceEntity, std::optional<float> pitchStepMultiplier) {
  Post(PlaySoundRequest{sourceEntity, soundId, pitchStepMultiplier});
}

}  // namespace game::SoundHelper
