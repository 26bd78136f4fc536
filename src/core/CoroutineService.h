#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// Hosts the routines that systems start. They are all stopped when a gameplay world is cleaned up.
class CoroutineService final : public Component {};

}  // namespace game
