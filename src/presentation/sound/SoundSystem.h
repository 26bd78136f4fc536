#pragma once

#include "core/System.h"
#include "engine/base/Random.h"
#include "presentation/sound/SoundRequests.h"
#include "presentation/sound/SoundsSource.h"

namespace game {

class SoundService;
struct AudioData;
struct Sound;

/// Plays and stops the sounds that were asked for. A request that cannot be met now is dropped.
class SoundSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  void ProcessSoundsSources();
  void AdvanceStates(SoundsSource& source) const;
  void ProcessPlaySoundRequests();
  void ProcessStopSoundRequests();
  void Play(const PlaySoundRequest& request, SoundsSource& source);
  float GetPitch(const PlaySoundRequest& request, SoundsSource& source, const Sound& sound);

  const AudioData* audioData = nullptr;
  Ref<SoundService> soundService;
  Filter<PlayUiSoundRequest> uiRequests;
  Filter<PlaySoundRequest> playRequests;
  Filter<StopSoundRequest> stopRequests;
  Filter<SoundsSource> sources;
  RandomStream random;
};

}  // namespace game
