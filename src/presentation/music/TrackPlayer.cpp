/*
 * Swaps the clip of one audio source, preparing the next clip in a routine while the current one
 * may play on. A request cancels the pending load, finds its clip and starts the routine, which
 * waits for the audio, replaces the clip and plays it. The pending clip sits in loadingClip until
 * it is handed to the emitter or dropped.
 */
#include "presentation/music/TrackPlayer.h"

#include "core/pools/PrefabsLookup.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

const AudioClip* FindClip(const MusicTrack& track) {
  try {
    return &LoadAsset<AudioClip>(AssetPath::ConvertToResourcesPath(track.AssetPath));
  } catch (const MissingAssetError& error) {
    LogWarning("{}", error.what());
    return nullptr;
  }
}

}  // namespace

void TrackPlayer::OnLoaded() {
  emitter = Object().GetComponent<AudioSource>();
  random = RandomStream(Platform::Get().RandomSeed());
}

void TrackPlayer::LoadAndPlayTrackFromPlayList(const MusicPlaylist& playlist, int index) {
  if (index < 0 || index >= std::ssize(playlist.MusicTracks)) return;
  const MusicTrack& track = playlist.MusicTracks[index];
  CancelLoad();
  loadingClip = FindClip(track);
  StartRoutine(LoadAndPlay(track.Volume));
}

void TrackPlayer::LoadAndPlayRandomTrackFromPlaylist(const MusicPlaylist& playlist) {
  LoadAndPlayTrackFromPlayList(playlist, random.Range(0, static_cast<int>(playlist.MusicTracks.size())));
}

void TrackPlayer::StopPlayTrack() {
  CancelLoad();
  ReplaceClip(nullptr);
}

Routine TrackPlayer::LoadAndPlay(float volume) {
  // A null loadingClip, left by a missing asset, ends the wait at once; the old track is then
  // stopped and unloaded with no successor.
  co_await Until([this] { return !loadingClip || Audio::Get().Prepare(*loadingClip); });
  ReplaceClip(std::exchange(loadingClip, nullptr));
  emitter->Volume = volume;
  emitter->Play();
}

void TrackPlayer::CancelLoad() {
  StopAllRoutines();
  const AudioClip* dropped = std::exchange(loadingClip, nullptr);
  // The pending clip can be the one the emitter still holds, when the same track is requested
  // again, and must then stay loaded.
  if (dropped && dropped != emitter->Clip) Audio::Get().Unload(*dropped);
}

void TrackPlayer::ReplaceClip(const AudioClip* clip) {
  emitter->Stop();
  const AudioClip* previous = std::exchange(emitter->Clip, clip);
  if (previous && previous != clip) Audio::Get().Unload(*previous);
}

}  // namespace game
