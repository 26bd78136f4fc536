#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

/// What every game header starts from: the engine's basic vocabulary, usable without qualification.
namespace game {

using namespace engine;

}  // namespace game
