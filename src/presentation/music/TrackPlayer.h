#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "presentation/music/MusicPlaylist.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Base of the services that play long tracks on the audio source of their object. A track is read in the
/// background, and is in memory only while it plays. The last request always wins.
class TrackPlayer : public Component {
 public:
  /// Does nothing for an index outside the playlist.
  void LoadAndPlayTrackFromPlayList(const MusicPlaylist& playlist, int index);
  void LoadAndPlayRandomTrackFromPlaylist(const MusicPlaylist& playlist);
  /// Also drops a track that is still being read.
  void StopPlayTrack();

 protected:
  void OnLoaded() override;

 private:
  Routine LoadAndPlay(float volume);
  void CancelLoad();
  void ReplaceClip(const AudioClip* clip);

  Ref<AudioSource> emitter;
  const AudioClip* loadingClip = nullptr;
  RandomStream random;
};

}  // namespace game
