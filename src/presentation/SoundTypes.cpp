/*
 * Registers the sound, music and haptics types by themselves. RegisterPresentationTypes names the
 * same five among others, so a change here may concern that list too.
 */
#include "presentation/SoundTypes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Loading.h"
#include "presentation/haptics/VibrationService.h"
#include "presentation/music/AmbientService.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/SoundService.h"
#include "presentation/sound/SoundsSourceProvider.h"

namespace game {

void RegisterSoundTypes(TypeRegistry& types) {
  types.Add<SoundService, SoundsSourceProvider, MusicService, AmbientService, VibrationService>();
}

}  // namespace game
