#include "ui/controlpanel/ControlPanelItems.h"

#include <algorithm>

#include "battle/dungeon/DungeonsData.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"

namespace game {

bool UpgradesControlPanelItem::HasNews() const {
  const EraId era = Shared<RuntimeData>::Get().PlayerEraId();
  return UpgradesHelper::CanBuyUpgrade(era, UpgradeType::BaseHealth) ||
         UpgradesHelper::CanBuyUpgrade(era, UpgradeType::FoodGenerating);
}

bool OpenDungeonsControlItem::HasUnlockedDungeon() {
  return std::ranges::any_of(Shared<DungeonsData>::Get().DungeonSet, [](const auto& entry) {
    const BaseDungeonData& dungeon = *entry.second;
    return dungeon.UnlockTimelineIndex() <= Shared<SaveData>::Get().TimelineIndex &&
           Shared<RuntimeData>::Get().Keys[dungeon.KeyType()].GetAllKeysCount() >= 1;
  });
}

}  // namespace game
