#include "presentation/sound/SoundsSourceProvider.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

constexpr std::size_t StatesKept = 8;

}  // namespace

void SoundsSourceProvider::Prepare(HybridEntity& hybridEntity) {
  ComponentProvider::Prepare(hybridEntity);
  Component = {};
  for (const auto& each : Object().Components()) {
    if (auto* emitter = dynamic_cast<AudioSource*>(each.get())) {
      Component.SoundChannels.push_back({.Emitter = emitter});
    }
  }
}

void SoundsSourceProvider::AddComponentToEntity(HybridEntity& hybridEntity) {
  ComponentProvider::AddComponentToEntity(hybridEntity);
  // Room for the states of a few sounds at once, made when the slot is first used and kept from then on.
  SoundsSource& source = World->Get<SoundsSource>(hybridEntity.Entity());
  source.CooldownStates.reserve(StatesKept);
  source.PitchComboStates.reserve(StatesKept);
}

}  // namespace game
