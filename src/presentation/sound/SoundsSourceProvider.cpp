#include "presentation/sound/SoundsSourceProvider.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace game {

void SoundsSourceProvider::Prepare(HybridEntity& hybridEntity) {
  ComponentProvider::Prepare(hybridEntity);
  Component = {};
  for (const auto& each : Object().Components()) {
    if (auto* emitter = dynamic_cast<AudioSource*>(each.get())) {
      Component.SoundChannels.push_back({.Emitter = emitter});
    }
  }
}

}  // namespace game
