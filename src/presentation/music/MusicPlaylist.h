/*
 * Describes a playlist as stored data: an ordered list of asset paths with volumes, where a track
 * is requested by position.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(MusicId, None = -1, HoleGameplay = 0, BossFight = 1, Roulette = 2);

struct MusicTrack {
  std::string AssetPath;
  float Volume = 1;
  STORED_FIELDS(AssetPath, Volume)
};

struct MusicPlaylist {
  std::vector<MusicTrack> MusicTracks;
  STORED_FIELDS(MusicTracks)
};

}  // namespace game
