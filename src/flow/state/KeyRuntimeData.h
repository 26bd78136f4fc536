#pragma once

#include "flow/data/KeyType.h"

namespace game {

/// The player's keys of one kind. Free and advertisement keys are refilled daily; additional ones never are.
struct KeyRuntimeData {
  game::KeyType KeyType{};
  int FreeKeys = 0;
  int AdsKeys = 0;
  int AdditionalKeys = 0;

  /// The keys that can be used without watching an advertisement.
  int GetFreeKeysCount() const { return FreeKeys + AdditionalKeys; }
  int GetAllKeysCount() const { return GetFreeKeysCount() + AdsKeys; }
  bool CanDecrementFreeKey() const { return AdditionalKeys > 0 || FreeKeys > 0; }
  /// Spends additional keys first. The caller makes sure that there is a key.
  void DecrementFreeKey() { --(AdditionalKeys > 0 ? AdditionalKeys : FreeKeys); }
};

}  // namespace game
