#pragma once

#include "flow/data/Price.h"

namespace game {

// What the upgrades panel, the evolution bar and the map all ask.

/// What the player must hold to evolve; `Price::Empty` at the last era of a timeline.
Price GetEvolutionPrice();

/// Whether the timeline's last enemy is beaten and another timeline follows.
bool IsNextTimelineOpen();

/// Opens the levels map through the tab bar, or closes it when it is open.
void ToggleLevelsMap();

}  // namespace game
