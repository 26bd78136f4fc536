/*
 * Picks the long-running track for the game mode at start, then switches the music as the next
 * gameplay state changes. The dungeon mode gets an intro sound and its own music track, while
 * other modes get a random ambient track. Music and ambience have separate shared players, so
 * stopping the music in Run leaves the ambience playing.
 */
#include "presentation/music/MusicAndAmbientSystem.h"

#include "flow/state/RuntimeData.h"
#include "presentation/music/AmbientService.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/AudioData.h"
#include "presentation/sound/SoundHelper.h"

namespace game {
namespace {

void PlayMusic(int track) {
  Shared<MusicService>::Get().LoadAndPlayTrackFromPlayList(Shared<AudioData>::Get().MusicPlaylist, track);
}

}  // namespace

void MusicAndAmbientSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  if (Shared<RuntimeData>::Get().GameMode == GameMode::DungeonUndeadGameplay) {
    SoundHelper::PlayUiSound(SoundId::UiUndeadIntro);
    PlayMusic(AudioData::DungeonTrack);
  } else {
    Shared<AmbientService>::Get().LoadAndPlayRandomTrackFromPlaylist(
        Shared<AudioData>::Get().AmbientPlaylist);
  }
}

void MusicAndAmbientSystem::Run(EcsSystems&) {
  const RuntimeData& runtime = Shared<RuntimeData>::Get();
  if (runtime.NextGameplayState == GameplayState::Base) {
    Shared<MusicService>::Get().StopPlayTrack();
  } else if (runtime.NextGameplayState == GameplayState::Battle &&
             runtime.GameMode == GameMode::MainGameplay) {
    // Limited to the main mode, so that a battle in the dungeon does not replace the track started
    // in Init.
    PlayMusic(AudioData::BattleTrack);
  }
}

void MusicAndAmbientSystem::Destroy(EcsSystems&) {
  // On quitting, the services may have gone first.
  if (auto* music = Shared<MusicService>::Find()) music->StopPlayTrack();
  if (auto* ambient = Shared<AmbientService>::Find()) ambient->StopPlayTrack();
}

}  // namespace game
