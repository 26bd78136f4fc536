#pragma once

#include <span>

#include "core/Prelude.h"
#include "engine/base/Log.h"

namespace game {

template <class T>
struct LevelsDataHelper {
  /// For a level outside the rows: logs the error and gives the nearest row. Otherwise null.
  static const T* GetEdgeValueIfOutOfRange(std::span<const T> levelsData, int level) {
    if (level >= 0 && level < std::ssize(levelsData)) return nullptr;
    Log(LogLevel::Error, level < 0 ? "T. Level < 0" : "T. Level >= Rows.Length");
    if (levelsData.empty()) return nullptr;
    return level < 0 ? &levelsData.front() : &levelsData.back();
  }
};

}  // namespace game
