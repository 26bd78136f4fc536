#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

class HybridEntity;

/// Keeps some objects of the scene hidden until it gets an `UnlockEvent`. Every world starts locked.
struct Unlockable {
  std::vector<Ref<HybridEntity>> UnlockedStateEntities;

  STORED_FIELDS(UnlockedStateEntities)
};

// These three go on the unlockable's entity.
struct UnlockEvent {};
struct LockEvent {};
struct Unlocked {};

struct UnlockablesSaveContent {
  int Id = 0;
  bool IsOpened = false;

  STORED_FIELDS(Id, IsOpened)
};

}  // namespace game
