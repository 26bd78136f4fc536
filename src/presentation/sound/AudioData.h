/*
 * Gathers the audio settings in one data section: the sound table, the music and ambient
 * playlists, and the range for random pitches. Init builds the table's index, so it must run
 * before sounds are looked up by id.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "flow/data/DataSection.h"
#include "presentation/music/MusicPlaylist.h"
#include "presentation/sound/SoundsLookup.h"

namespace game {

struct AudioData final : DataSection {
  /// Positions in `MusicPlaylist`.
  static constexpr int BattleTrack = 0, DungeonTrack = 1;

  void Init() override { SoundsLookup.Init(); }

  game::SoundsLookup SoundsLookup;
  float LowPitchRange = 0.95f;
  float HighPitchRange = 1.05f;
  game::MusicPlaylist MusicPlaylist;
  game::MusicPlaylist AmbientPlaylist;
  STORED_FIELDS(SoundsLookup, LowPitchRange, HighPitchRange, MusicPlaylist, AmbientPlaylist)
};

}  // namespace game
