#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Module.h"
#include "engine/base/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;

/// Moves the playing sources on with the clock and, when there is an output, lets the most important be
/// heard.
class Audio final : public Module<Audio> {
 public:
  static constexpr int MaxHeardSources = 32;

  /// Opens the sound device if the platform is audible; without one the game plays on in silence.
  Audio();
  ~Audio();

  /// The frame's sound step.
  void Update();
  void SetPaused(bool isPaused);

  /// Starts reading a long clip in the background, and tells whether it can now play without stalling a
  /// frame.
  bool Prepare(const AudioClip& clip);
  /// Frees the clip's samples, which are read again when it is next played.
  void Unload(const AudioClip& clip);

  /// From now on the sound goes to memory instead of the device, a frame's worth with every frame.
  void StartRecording();
  /// What was recorded since the last call, in stereo at `AudioOutput::RecordingRate`.
  std::vector<float> TakeRecording();

 private:
  friend class AudioListener;
  friend class AudioSource;

  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  /// False when the source has reached its end.
  bool Advance(AudioSource& source, float seconds);
  void Voice(AudioSource& source);
  bool MakeRoomFor(const AudioSource& source);
  void Silence(AudioSource& source, float fadeSeconds = 0);
  AudioOutput::VoiceSettings SettingsOf(const AudioSource& source) const;

  std::unique_ptr<AudioOutput> output;
  /// The playing sources, oldest first.
  std::vector<AudioSource*> sources;
  Ref<AudioListener> listener;
};

}  // namespace engine
