#pragma once

namespace game {

/// Marks an effect, which is cleared away with the battle.
struct Vfx {};

struct DestroyAllVfxRequest {};

}  // namespace game
