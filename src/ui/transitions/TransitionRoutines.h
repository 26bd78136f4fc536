#pragma once

#include <string>

#include "engine/routines/Routine.h"

namespace game {

class Transition;

/// Transitions as steps of a routine: `co_await Cover(fade)`. The transition must outlive the wait.
engine::Routine Cover(Transition& transition);
engine::Routine Cover(Transition& transition, std::string infoText);
engine::Routine Uncover(Transition& transition, bool isWithInfo = false);

}  // namespace game
