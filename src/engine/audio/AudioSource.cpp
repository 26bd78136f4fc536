/*
 * Playing first stops any current sound, then resets the playback state before handing the source
 * to `Audio`; stopping asks `Audio` to remove it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::Play(float delay) {
  Stop();
  if (!Clip || !IsRunning()) return;
  playing = Clip;
  time = 0;
  delayLeft = delay;
  isUnderWay = false;
  hasAskedForVoice = false;
  Audio::Get().Add(*this);
}

void AudioSource::Stop() {
  if (IsPlaying()) Audio::Get().Remove(*this);
}

void AudioListener::OnEnable() { Audio::Get().listener = this; }

}  // namespace engine
