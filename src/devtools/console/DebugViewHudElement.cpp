/*
 * Rebuilds a text of the runtime and save data on each run while the element is shown. Each helper
 * returns one block of lines, and Run joins the blocks into a single label.
 */
#include "devtools/console/DebugViewHudElement.h"

#include "core/Shared.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

std::string DescribeSession(const RuntimeData& runtime) {
  const SaveData& save = Shared<SaveData>::Get();
  // The two line breaks at the end leave an empty line before the dungeon block.
  return fmt::format(
      "Gameplay: {}\nTimeline: {}\nPlayer Era Id: {}\nEnemy Era Id: {}\nProfitable Battle Count: {}\n\n",
      runtime.GameplayState, save.TimelineIndex, runtime.PlayerEraId(), runtime.EnemyEraId(),
      save.ProfitableBattleCount);
}

std::string DescribeDungeons(const RuntimeData& runtime) {
  std::string text = fmt::format("Dungeon: {}\nDifficulty: {}\nLast Opened Dungeons\n",
                                 runtime.CurrentDungeonType, runtime.CurrentDungeonDifficulty());
  // With no dungeon opened yet, the heading stands with nothing under it.
  for (const auto& [type, difficulty] : runtime.LastOpenedDungeonsDifficulties) {
    text += fmt::format("{}: {}\n", type, difficulty);
  }
  return text;
}

std::string DescribeEconomy(const RuntimeData& runtime) {
  std::string text;
  for (UpgradeType type : EnumValuesButNone<UpgradeType>()) {
    text += fmt::format("{}: {}\n", type, runtime.UpgradeLevels[type]);
  }
  text += '\n';
  for (PassiveCardEffectType type : EnumValuesButNone<PassiveCardEffectType>()) {
    text += fmt::format("{}: {}\n", type, runtime.CardEffects[type]);
  }
  text += '\n';
  // Only these three resources are printed, unlike the loops above, which go through each value
  // but None.
  for (ResourceType type : {ResourceType::Gold, ResourceType::GoldCollected, ResourceType::Food}) {
    text += fmt::format("{}: {}\n", type, runtime.GetResourceValue(type).ToString());
  }
  text += '\n';
  for (UpgradeType type : {UpgradeType::FoodGenerating, UpgradeType::BaseHealth}) {
    text += fmt::format("{}: {} Lvl\n", type, runtime.UpgradeLevels[type]);
  }
  return text;
}

}  // namespace

void DebugViewHudElement::Run() {
  // A hidden element stops here, before any text is built.
  if (!IsShown()) return;
  // Outside the main mode the economy block is an empty string, so the label ends with the
  // dungeons.
  const bool isMainMode = runtimeData->GameMode == GameMode::MainGameplay;
  statsLabel->SetText(DescribeSession(*runtimeData) + DescribeDungeons(*runtimeData) +
                      (isMainMode ? DescribeEconomy(*runtimeData) : ""));
}

}  // namespace game
