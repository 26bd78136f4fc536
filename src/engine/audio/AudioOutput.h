#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class AudioClip;

/// Mixes voices through a limiter, to the sound device or to memory. Only `Audio` and its sources use it.
class AudioOutput {
 public:
  static constexpr int RecordingRate = 44100;

  enum class Target { Device, Memory };

  using VoiceId = int;

  struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    bool IsLooped = false;
    /// Where the sound comes from, as the listener sees it; zero is the middle. Distance does not weaken it.
    Vec3 Direction;
  };

  /// Clips longer than this play from their files as they go, a second of them held at a time; shorter
  /// ones are read whole. The longest effect lasts 3.3 s, and a battle starts effects by the dozen, each of
  /// which should not read its file again; the music and the ambience last a minute or more.
  static constexpr double StreamedClipSeconds = 8;

  /// Null when the target cannot be opened.
  static std::unique_ptr<AudioOutput> Open(Target target, double streamedClipSeconds = StreamedClipSeconds);
  virtual ~AudioOutput() = default;

  /// Starts reading the clip's samples in the background, unless they are read already; true once they are,
  /// and at once for a clip played from its file.
  virtual bool Prepare(const AudioClip& clip) = 0;
  /// Frees the clip's samples as soon as no voice plays them.
  virtual void Unload(const AudioClip& clip) = 0;

  /// Plays the clip from `offset` seconds; none when every voice is taken.
  virtual std::optional<VoiceId> Start(const AudioClip& clip, double offset,
                                       const VoiceSettings& settings) = 0;
  virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
  /// Both give the voice back. One plays to its end, since the device lags behind the frames; the other is
  /// silenced without a click, dying away over `fadeSeconds`.
  virtual void LetRingOut(VoiceId voice) = 0;
  virtual void Silence(VoiceId voice, float fadeSeconds) = 0;

  /// Reclaims the voices that were given back and, for memory, mixes that much time.
  virtual void Advance(float seconds) = 0;
  virtual void SetPaused(bool isPaused) = 0;
  /// What was mixed to memory since the last call: left and right in turn, full scale being 1.
  virtual std::vector<float> TakeRecording() = 0;
};

}  // namespace engine
