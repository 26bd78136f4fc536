/*
 * Tests how hybrid objects are handed out, taken back and reused, with two small checks of
 * resource paths and prefab numbers at the end. StartScene fills the shared slots and then starts
 * the flow system, so the slots must be ready first. Produce and Recycle go through the factory,
 * and the tests compare addresses, pool indices and the number of living entities. Tests that skip
 * StartScene work with a pool that has no listed capacity.
 */
#include "core/lifecycle/HybridEntitiesFlowSystem.h"
#include "core/spatial/Team.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr PrefabId Soldier = PrefabId::Era1_1Melee;

class PoolsTest : public WorldTest {
 protected:
  PoolsTest() {
    // The child has a HybridEntity of its own, so one soldier brings two entities, on different
    // teams.
    DefinePrefab(Soldier, R"({
      "Components": {"HybridEntity": {}, "TransformableProvider": {}, "TeamProvider": {"Id": "Enemy"}},
      "Children": {"Pet": {"Components": {"HybridEntity": {}, "TeamProvider": {"Id": "Player"}}}}})");
  }

  /// Starts a factory the way a gameplay scene does.
  void StartScene(std::string_view capacities) {
    Shared<HybridEntityFactory>::Emplace();
    Shared<PoolsRootsData>::Emplace(PoolsRootsData{root, SceneObject::Create("Folders")});
    // The doubled braces come out of fmt::format as single ones. The argument is the inside of the
    // list, with its entries separated by commas.
    Shared<PoolCapacitiesProvider>::Set(Build(fmt::format(R"({{"Components": {{"PoolCapacitiesProvider":
                                {{"poolCapacitiesData": [{{"poolCapacities": [{}]}}]}}}}}})",
                                                          capacities))
                                            .GetComponent<PoolCapacitiesProvider>());
    StartSystems<HybridEntitiesFlowSystem>();
  }

  static HybridEntity& Produce() { return FactoryHelper::Produce(Soldier, Vec3()); }
  static void Recycle(HybridEntity& object) { Shared<HybridEntityFactory>::Get().Recycle(object); }
};

TEST_F(PoolsTest, HandsOutTheLastFreedInstanceAndBuildsOnlyWhenNoneIsFree) {
  StartScene(R"({"PrefabId": "Era1_1Melee", "Capacity": 3})");
  EXPECT_EQ(Scenes::Get().FindObject("Pool-Era1_1Melee")->ChildCount(), 3);
  EXPECT_EQ(CurrentWorld().AliveCount(), 0);

  const std::vector made{&Produce(), &Produce(), &Produce(), &Produce()};
  std::vector<int> indices;
  for (const HybridEntity* object : made) indices.push_back(object->IndexInPool);
  // The three prepared instances go out from the highest index down. The fourth call finds none
  // free and builds one at index 3.
  EXPECT_THAT(indices, ElementsAre(2, 1, 0, 3));

  Recycle(*made[0]);
  Recycle(*made[3]);
  EXPECT_EQ(&Produce(), made[3]);
  EXPECT_EQ(&Produce(), made[0]);
}

TEST_F(PoolsTest, AReusedObjectStartsFromItsTemplateWithNewEntities) {
  HybridEntity& soldier = Produce();
  // Kept to show that a handle from the first life stays invalid once the same object is in use
  // again.
  const PackedEntity firstLife = soldier.PackedEntity;
  EXPECT_EQ(TeamHelper::GetTeamId(soldier.Children.at(0)->Entity()), TeamId::Player);
  GetComponent<Team>(soldier.Entity()).Id = TeamId::None;
  AddComponent<Dead>(soldier.Entity());

  Recycle(soldier);
  EXPECT_EQ(CurrentWorld().AliveCount(), 0);
  EXPECT_EQ(soldier.Entity(), EcsEntity::None);
  EXPECT_FALSE(soldier.Object().IsActive());
  EXPECT_EQ(soldier.Object().Position(), HybridEntityFactory::HiddenPosition);

  SceneObject& parent = Build(R"({"Position": [10, 0, 0]})");
  ASSERT_EQ(&FactoryHelper::Produce(Soldier, &parent, {1, 2, 3}), &soldier);
  EXPECT_FALSE(Unpack(firstLife));
  EXPECT_EQ(TeamHelper::GetTeamId(soldier.Entity()), TeamId::Enemy);
  EXPECT_FALSE(Has<Dead>(soldier.Entity()));
  // The given position is local to the parent: 10 + 1 along x gives 11.
  EXPECT_EQ(PositionOf(soldier.Entity()), Vec3(11, 2, 3));
}

TEST_F(PoolsTest, APlacedObjectJoinsItsPoolOrIsDestroyedForGood) {
  auto& listed =
      Build(R"({"Components": {"HybridEntity": {"PrefabId": "Era1_1Melee"}}})").GetComponent<HybridEntity>();
  const Ref unlisted = Build(R"({"Components": {"HybridEntity": {}},
                                 "Children": {"Inner": {"Components": {"HybridEntity": {}}}}})")
                           .FindComponent<HybridEntity>();
  StartScene("");
  // The total counts the listed object, the unlisted one and its child Inner. They are placed
  // before the system starts, which is when it registers them.
  EXPECT_EQ(log.Count("Hybrid entities registered. Total: 3"), 1);
  EXPECT_EQ(CurrentWorld().AliveCount(), 3);

  Recycle(listed);
  Recycle(*unlisted);
  EXPECT_FALSE(unlisted);
  EXPECT_EQ(CurrentWorld().AliveCount(), 0);
  EXPECT_EQ(&Produce(), &listed);
}

TEST_F(PoolsTest, MistakesInTheDataAreErrorsThatNameTheId) {
  EXPECT_THROW_WITH(FactoryHelper::Produce(PrefabId::None, Vec3()), "'None' is not present");
  HybridEntity& soldier = Produce();
  soldier.IndexInPool = 7;
  EXPECT_THROW_WITH(Recycle(soldier), "Index in pool of out range. Index: 7. Pool length: 1.");
  EXPECT_THROW_WITH(StartScene(R"({"PrefabId": "Era1_1Melee"}, {"PrefabId": "Era1_1Melee"})"), "Era1_1Melee");

  // The lookup goes by file name alone, so a second template of this name clashes even from
  // another folder.
  folder.Write("Resources/Effects/Era1_1Melee.json", "{}");
  EXPECT_THROW_WITH(Shared<PrefabsLookup>::Get().Init(), "'Era1_1Melee' has already been added");
}

TEST(AssetPathTest, KeepsWhatLiesBetweenTheResourcesFolderAndTheExtension) {
  EXPECT_EQ(AssetPath::ConvertToResourcesPath("Assets/Game/Resources/Units/Knight.v2.json"),
            "Units/Knight.v2");
  EXPECT_EQ(AssetPath::ConvertToResourcesPath("Assets/Units/Knight.json"), "");
  // The only dot stands before the folder, so there is no extension to end the name at and the
  // call throws.
  EXPECT_THROW(AssetPath::ConvertToResourcesPath("A.b/Resources/Knight"), std::out_of_range);
}

TEST(PrefabIdTest, NoTwoIdsShareANumber) {
  const auto& ids = EnumValues<PrefabId>();
  // A set merges equal values, so two ids with one number would make it smaller than the list.
  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
  EXPECT_EQ(ParseEnum<PrefabId>("Era2_5Heavy"), PrefabId{1253});
}

}  // namespace
}  // namespace game
