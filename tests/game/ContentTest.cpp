/*
 * Walks through the game's content in a started game and checks that it loads and fits together.
 * The test first loads pictures, models and UI templates and produces the prefabs, then follows
 * the timelines to their eras and from each era to its texts, models, waves, units and prices.
 * Cards and localization sheets come last. The set of models already shown is shared by all these
 * era checks, so a model used twice is found even across eras. Errors that are logged but not
 * thrown are caught by the final look at the log.
 */
#include <set>

#include "battle/units/EraUnitsData.h"
#include "battle/waves/EnemyWaves.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/pools/PrefabsLookup.h"
#include "core/spatial/Team.h"
#include "economy/cards/CardsData.h"
#include "economy/eras/ErasData.h"
#include "economy/upgrades/UpgradesData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/scene/Template.h"
#include "flow/data/TimelinesData.h"
#include "support/GameTest.h"
#include "ui/battle/GeneratorQueries.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {
namespace {

/// Loading checks the references inside each asset. This checks that everything loads, and the references
/// that are made by name from one table to another.
class ContentTest : public GameTest {
 protected:
  // The shared tables and the food generator that the test reads need a started game.
  ContentTest() { Start(); }

  static bool IsListed(PrefabId id) { return Shared<PrefabsLookup>::Get().Contains(id); }
  static void ExpectText(const std::string& key) {
    EXPECT_TRUE(LocalizationSheets::Get().HasKey(key)) << key;
  }

  /// The template shows a model, and no other has shown that one.
  void ExpectOwnModel(PrefabId id) {
    // Producing the prefab, not just reading its template, gives a real object whose children can
    // be searched for the renderer.
    const auto* renderer = FactoryHelper::Produce(id, Vec3()).Object().FindInChildren<ModelRenderer>();
    ASSERT_TRUE(renderer && renderer->Model) << ToString(id);
    // The insert reports false when the model is already in the set, so the id printed is that of
    // the second user, not the first.
    EXPECT_TRUE(shownModels.insert(renderer->Model).second) << ToString(id);
  }

  void CheckEra(const EraData& era, int foodStore) {
    SCOPED_TRACE(ToString(era.EraId));
    // More would show as a store over full, into which nothing comes until it is spent.
    EXPECT_LE(era.StartFood.ToDouble(), foodStore);
    ExpectText(era.Name);
    ExpectText(era.Date);
    ExpectOwnModel(era.PlayerBuildingPrefabId);
    ExpectOwnModel(era.DecorationPrefabId);
    EXPECT_FALSE(Shared<EnemyWaves>::Get()[era.EraId].Spawns.empty());
    for (UpgradeType type : {UpgradeType::FoodGenerating, UpgradeType::BaseHealth}) {
      ExpectText(Shared<UpgradesData>::Get().Get(era.EraId, type).GetNameAsString());
    }
    for (UnitType type : era.UnitsTypes) {
      const UnitData& unit = Shared<EraUnitsData>::Get().Get(era.EraId, type, TeamId::Player);
      // Both sides' versions of a unit must share one name, so the single text check below covers
      // both.
      EXPECT_EQ(Shared<EraUnitsData>::Get().Get(era.EraId, type, TeamId::Enemy).Name, unit.Name);
      ExpectText(unit.Name);
      ExpectOwnModel(unit.VisualPrefabId);
      // Only the first level's projectile is looked at. None is a valid answer, for a unit that
      // shoots nothing.
      const PrefabId shot = unit.LevelsData.at(0).AttackProjectilePrefabId;
      EXPECT_TRUE(shot == PrefabId::None || IsListed(shot)) << ToString(shot);
      // Both prices must be set: one empty price is enough to fail.
      EXPECT_FALSE(era.GetBuyPrice(type).IsEmpty() || era.GetRewardPrice(type).IsEmpty());
    }
  }

  std::set<const Model*> shownModels;
};

TEST_F(ContentTest, EveryAssetLoadsAndEveryReferenceHolds) {
  // The loaded assets are not kept; the loading itself is the check.
  for (const std::string& name : Assets::Get().List("pictures", ".png")) LoadAsset<Sprite>(name);
  for (const std::string& name : Assets::Get().List("models", ".model")) LoadAsset<Model>(name);
  for (const std::string& name : Assets::Get().List("Resources/Ui", ".json"))
    LoadAsset<Template>("Ui/" + name);
  for (PrefabId id : EnumValues<PrefabId>()) {
    // Heavies that fight hand to hand leave the id of their shot unused.
    if (id == PrefabId::None || (ToString(id).ends_with("HeavyShot") && !IsListed(id))) continue;
    EXPECT_NO_THROW(FactoryHelper::Produce(id, Vec3())) << ToString(id);
  }

  const ResourceGenerator* food = FindGenerator(Filter<ResourceGenerator>(), ResourceType::Food);
  ASSERT_TRUE(food);
  const auto& timelines = Shared<TimelinesData>::Get();
  // Starts with None because the list is compared below with all values of the enum, None
  // included. The comparison also demands that the timelines name each era exactly once and in the
  // enum's order.
  std::vector<EraId> eras{EraId::None};
  for (int i = 0; i < timelines.TimelinesCount(); ++i) {
    for (EraId id : timelines[i].ErasIds)
      CheckEra(Shared<ErasData>::Get()[eras.emplace_back(id)], food->MaxValue);
  }
  EXPECT_EQ(eras, EnumValues<EraId>());

  for (const PassiveCardData& card : Shared<CardsData>::Get().PassiveCards()) {
    ExpectText(card.Name);
    ExpectText(card.Description);
  }
  for (const std::string& name : Assets::Get().List("Resources/Localization", ".csv")) {
    const Sheet sheet = Sheet::Load("Localization/" + name);
    for (const Sheet::Row& row : sheet.Rows()) EXPECT_NE(row["ru"], "") << row["Key"];
  }
  // Stays last so that it covers everything loaded and produced above.
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

}  // namespace
}  // namespace game
