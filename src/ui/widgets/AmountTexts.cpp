/*
 * Builds the texts for amounts and clocks; the clocks drop fractions of a second and show negative
 * times as zero.
 */
#include "ui/widgets/AmountTexts.h"

#include <algorithm>

#include "core/IdleGameFormat.h"
#include "core/Shared.h"
#include "economy/resources/ResourcesData.h"

namespace game {

int SpriteIndexOf(ResourceType type) { return Shared<ResourcesData>::Get()[type].SpriteIndex; }

std::string AmountText(ResourceType type, BigDouble amount) {
  return fmt::format("<sprite={0}> {1}", SpriteIndexOf(type), ToIdleGameFormat(amount));
}

std::string ToClockFormat(float seconds) {
  const int whole = std::max(0, static_cast<int>(seconds));
  // The minutes wrap at 60: 3695 seconds are 61 minutes and 35 seconds, shown as "01:35".
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string ToLongClockFormat(TimeSpan time) {
  const auto whole = static_cast<std::int64_t>(std::max(0.0, time.TotalSeconds()));
  // The hours wrap at 24: 90000 seconds are 25 hours, shown as "01:00:00".
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

}  // namespace game
