#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip at a time, in real time. Whether it is playing follows the engine's clock and never the
/// device, so the game behaves alike with and without sound. It stops when it stops running.
class AudioSource final : public Component {
 public:
  /// Starts `Clip` afresh after `delay` seconds. Without a clip, or while not running, it only stops.
  void Play(float delay = 0);
  void Stop();
  /// True during the delay too.
  bool IsPlaying() const { return playing != nullptr; }

  /// What the next `Play` plays. The other fields also act on a sound under way.
  const AudioClip* Clip = nullptr;
  const AudioMixerGroup* Group = nullptr;
  float Volume = 1;
  float Pitch = 1;
  /// When too many sounds play at once, those with the highest numbers go unheard.
  int Priority = 128;
  bool IsLooped = false;
  /// Heard from where its object stands against the `AudioListener`; otherwise from the middle.
  bool IsPositioned = false;
  /// How long the sound takes to die away when stopped. It stops playing at once all the same.
  float StopFadeSeconds = 0;

  STORED_FIELDS(Clip, Group, Volume, Pitch, Priority, IsLooped, IsPositioned, StopFadeSeconds)

 private:
  friend class Audio;

  void OnDisable() override { Stop(); }

  const AudioClip* playing = nullptr;
  /// Seconds into the clip.
  double time = 0;
  float delayLeft = 0;
  /// False until the sound step of the frame in which it was started.
  bool isUnderWay = false;
  bool hasAskedForVoice = false;
  std::optional<int> voice;
};

/// The ears of the scene, usually on the camera. Of several, the one that was enabled last hears.
class AudioListener final : public Component {
 public:
  /// Widens what lies to the sides by this factor, so that the edges of a narrow view are heard well apart.
  float Spread = 1;

  STORED_FIELDS(Spread)

 private:
  void OnEnable() override;
};

}  // namespace engine
