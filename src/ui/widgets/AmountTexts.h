#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/BigDouble.h"
#include "engine/base/DateTime.h"
#include "flow/data/ResourceType.h"

namespace game {

/// The number of the resource's icon in rich text.
int SpriteIndexOf(ResourceType type);

/// Rich text: the resource's icon, then the amount in its short form.
std::string AmountText(ResourceType type, BigDouble amount);

/// "01:35"; whole hours are not shown.
std::string ToClockFormat(float seconds);

/// "01:02:00"; whole days are not shown.
std::string ToLongClockFormat(TimeSpan time);

}  // namespace game
