/*
 * Small helpers that turn times and resource types into what the offers' labels need.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "core/Shared.h"
#include "economy/resources/ResourcesData.h"

namespace game {

/// "01:35"; whole hours are not shown.
inline std::string ToClockFormat(float seconds) {
  // Fractions are cut and negative times become 0. 3695.8 seconds give 3695, or 61 minutes and 35
  // seconds, shown as "01:35".
  const int whole = std::max(0, static_cast<int>(seconds));
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

inline int SpriteIndexOf(ResourceType type) { return Shared<ResourcesData>::Get()[type].SpriteIndex; }

}  // namespace game
