/*
 * Indexes the stored rows by id, rejecting any without clips. Clearing first lets Init run again
 * on the same table.
 */
#include "presentation/sound/SoundsLookup.h"

#include "engine/base/Json.h"

namespace game {

void SoundsLookup::Init() {
  sounds.Clear();
  for (const Sound& sound : Sounds) {
    if (sound.ClipVariants.empty()) throw DataError(fmt::format("The sound {} has no clips", sound.Name()));
    sounds.Add(sound.Id, sound);
  }
}

}  // namespace game
