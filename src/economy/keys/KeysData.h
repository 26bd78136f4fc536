/*
 * Holds the settings of each kind of key and makes them available by type once `Init` has run.
 */
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "flow/data/DataSection.h"
#include "flow/data/KeyType.h"

namespace game {

struct KeyData {
  game::KeyType KeyType{};
  /// What the daily refill gives.
  int MaxFreeKeysCount = 0;
  // Restored by the daily refill as well, but counted apart from the free keys.
  int MaxAdsKeysCount = 0;
  /// The icon's index in rich text.
  int SpriteIndex = 0;

  STORED_FIELDS(KeyType, MaxFreeKeysCount, MaxAdsKeysCount, SpriteIndex)
};

class KeysData final : public DataSection {
 public:
  STORED_FIELDS(keysData)

  void Init() override {
    Keys.Clear();
    // The map holds copies, so a later change to `keysData` shows only after another `Init`.
    for (const KeyData& key : keysData) Keys.Add(key.KeyType, key);
  }

  const KeyData& operator[](KeyType type) const { return Keys[type]; }

  OrderedMap<KeyType, KeyData> Keys;

 private:
  std::vector<KeyData> keysData;
};

}  // namespace game
