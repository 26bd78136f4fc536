/*
 * Checks how the entity world manages ids, component memory and filters, and in which order a set
 * of systems runs. The world tests share a fixture with one filter, of entities that have a Number
 * and no Tag, so adding or removing a Tag moves an entity out of it or back in. Several
 * expectations rest on ids being given out from 0 in a fresh world.
 */
#include <gmock/gmock.h>

#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Number {
  int Value = 0;
};
struct Tag {};
struct Log {
  std::vector<int> Lines;
  // Clearing a vector leaves its capacity in place, which is what lets a reused component keep its
  // memory.
  void BlankKeepingStorage() { Lines.clear(); }
};

class EcsTest : public testing::Test {
 protected:
  int Spawn(int value = 0) {
    const int entity = world.NewEntity();
    world.Add<Number>(entity).Value = value;
    return entity;
  }

  // This walks the filter itself, so calling it inside another loop over the filter makes a nested
  // walk.
  std::vector<int> Members() {
    std::vector<int> members;
    for (int entity : untagged) members.push_back(entity);
    return members;
  }

  EcsWorld world;
  // Must be declared after the world, which has to exist before it can supply the filter.
  EcsFilter& untagged = world.GetFilter(std::array{ComponentIndex<Number>}, std::array{ComponentIndex<Tag>});
};

TEST_F(EcsTest, AnEntityGoesWithItsLastComponentAndItsIdComesBackBlank) {
  const int entity = Spawn(7);
  const PackedEntity packed = world.Pack(entity);
  EXPECT_THROW(world.Add<Number>(entity), std::logic_error);
  EXPECT_THROW(world.Get<Tag>(entity), std::logic_error);
  // Removing a component the entity lacks does nothing, whereas adding one twice or getting a
  // missing one throws.
  world.Remove<Tag>(entity);
  EXPECT_EQ(world.Unpack(packed), entity);

  world.Remove<Number>(entity);
  EXPECT_FALSE(world.IsAlive(entity));
  // The same id is handed out again, yet the old packed handle must not match its new holder, and
  // the new Number starts at 0 instead of 7.
  ASSERT_EQ(world.NewEntity(), entity);
  EXPECT_EQ(world.Add<Number>(entity).Value, 0);
  EXPECT_FALSE(world.Unpack(packed));
  EXPECT_FALSE(world.Unpack({}));
}

TEST_F(EcsTest, AComponentThatKeepsItsStorageComesBackBlankInTheSameMemory) {
  const int first = world.NewEntity();
  std::vector<int>& lines = world.Add<Log>(first).Lines;
  lines.assign({1, 2, 3});
  const int* kept = lines.data();
  world.DeleteEntity(first);

  const Log& next = world.Add<Log>(world.NewEntity());
  EXPECT_THAT(next.Lines, IsEmpty());
  EXPECT_EQ(next.Lines.data(), kept);
}

TEST_F(EcsTest, GenerationsStartAgainAtOne) {
  // Each round uses id 0 again and raises its generation by one. Starting from 1, the 32766
  // deletions bring it to 32767, and one more deletion takes it back to 1.
  for (int i = 0; i < 32766; ++i) world.DeleteEntity(Spawn());
  EXPECT_EQ(world.Pack(Spawn()).Gen, 32767);
  world.DeleteEntity(0);
  EXPECT_EQ(world.Pack(Spawn()).Gen, 1);
}

TEST_F(EcsTest, TheLastMemberFillsTheGapOfOneThatLeaves) {
  EXPECT_THROW(untagged.First(), std::logic_error);
  for (int i = 0; i < 4; ++i) Spawn();
  world.Add<Tag>(0);
  // Members 0, 1, 2, 3 lose 0, and the last one, 3, moves into its place. When 0 returns it joins
  // at the end.
  EXPECT_THAT(Members(), ElementsAre(3, 1, 2));
  world.Remove<Tag>(0);
  EXPECT_THAT(Members(), ElementsAre(3, 1, 2, 0));
  EXPECT_EQ(&world.GetFilter(std::array{ComponentIndex<Number>}, std::array{ComponentIndex<Tag>}), &untagged);
}

TEST_F(EcsTest, AWalkKeepsItsMembersExceptTheDeletedEvenWhenTheirIdIsReused) {
  for (int i = 0; i < 4; ++i) Spawn();
  std::vector<int> visited;
  for (int entity : untagged) {
    visited.push_back(entity);
    if (entity != 0) continue;
    // Entity 1 stops matching but lives on, so the walk still visits it. Entity 2 is deleted, so
    // it is skipped although its id is in use again. The filter takes in these changes once the
    // outer walk is over, and then holds 0, the new 2 and 3.
    world.Add<Tag>(1);
    world.DeleteEntity(2);
    EXPECT_EQ(Spawn(), 2);
    EXPECT_THAT(Members(), ElementsAre(0, 1, 3)) << "a nested walk must not apply the changes";
  }
  EXPECT_THAT(visited, ElementsAre(0, 1, 3));
  EXPECT_THAT(Members(), testing::UnorderedElementsAre(0, 2, 3));
}

TEST_F(EcsTest, AWalkAndItsReferencesSurviveTheWorldsGrowth) {
  Spawn(1);
  Spawn(2);
  int sum = 0;
  for (int entity : untagged) {
    const Number& number = world.Get<Number>(entity);
    // Growth must not move the component behind the held reference. The newcomers join the filter
    // but not this walk, so the sum is 1 + 2 while the count is 2 + 2 * 2000.
    for (int i = 0; i < 2000; ++i) Spawn(100);
    sum += number.Value;
  }
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(untagged.Count(), 4002);

  for (int entity : untagged) world.DeleteEntity(entity);
  EXPECT_THAT(Members(), IsEmpty());
}

TEST(EcsSystemsTest, StartsAndRunsInOrderAndEndsInReverse) {
  struct Recorder final : EcsSystem {
    Recorder(std::string& calls, char name) : Calls(calls), Name(name) {}
    void PreInit(EcsSystems&) override { Calls += {'p', Name}; }
    void Init(EcsSystems&) override { Calls += {'i', Name}; }
    void Run(EcsSystems&) override { Calls += {'r', Name}; }
    void Destroy(EcsSystems&) override { Calls += {'d', Name}; }
    std::string& Calls;
    char Name;
  };
  std::string calls;
  EcsSystems systems;
  for (char name : {'A', 'B'}) systems.Add(std::make_unique<Recorder>(calls, name));
  systems.Init();
  systems.Run();
  systems.Destroy();
  // Every PreInit comes before the first Init, so a system can rely in Init on what the others
  // prepared.
  EXPECT_EQ(calls, "pApBiAiBrArBdBdA");
}

}  // namespace
}  // namespace engine
