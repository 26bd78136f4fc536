/*
 * Formats a dungeon's key count, switching from free keys to ad keys when no free one is left.
 */
#include "ui/dungeon/KeysText.h"

#include "battle/dungeon/DungeonHelper.h"
#include "core/Shared.h"
#include "economy/keys/KeysData.h"
#include "flow/state/KeyRuntimeData.h"

namespace game {

std::string KeysText(const BaseDungeonData& dungeon) {
  const KeyRuntimeData& keys = DungeonHelper::KeysOf(dungeon);
  const KeyData& kind = Shared<KeysData>::Get()[dungeon.KeyType()];
  // With 0 free keys and 1 of 2 ad keys the text ends in 1/2.
  if (keys.GetFreeKeysCount() == 0)
    return fmt::format("<sprite=20> {0}/{1}", keys.AdsKeys, kind.MaxAdsKeysCount);
  return fmt::format("<sprite={0}> {1}/{2}", kind.SpriteIndex, keys.GetFreeKeysCount(),
                     kind.MaxFreeKeysCount);
}

}  // namespace game
