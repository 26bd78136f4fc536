/*
 * Exercises the base utilities through their public behaviour: scope references, events, two
 * ordered key-value containers, a folder lock, random ranges, rotations and JSON text. Each test
 * builds its own objects and shares no state with the others. The folder test works on real files,
 * inside a temporary folder.
 */
#include "engine/base/Event.h"
#include "engine/base/Files.h"
#include "engine/base/InlineMap.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(RefTest, StaysEmptyWhenItsSlotIsReused) {
  auto first = std::make_unique<Scope>();
  const Ref<Scope> ref = *first;
  EXPECT_EQ(ref.Get(), first.get());

  // The second scope is made right after the first is gone, so it may take over the slot the first
  // held. The old reference must stay empty instead of finding the newcomer.
  first.reset();
  Scope second;
  const Ref<Scope> other = second;
  EXPECT_FALSE(ref);
  EXPECT_TRUE(other);
  EXPECT_THROW(ref->End(), std::logic_error);
}

TEST(EventTest, HandlersMayChangeTheSubscriptionsWhileItIsRaised) {
  Event<int> event;
  Scope first, second, late;
  std::string calls;
  event.Subscribe(first, [&](int) {
    calls += "a";
    // By the end of this handler its own scope is over, the second subscriber is out before its
    // turn and a new one is in. Raise(1) yields just "a", because the newcomer has to wait for the
    // next raise; Raise(2) then reaches it alone and adds "2".
    first.End();
    event.Unsubscribe(second);
    event.Subscribe(late, [&](int value) { calls += std::to_string(value); });
  });
  event.Subscribe(second, [&](int) { calls += "b"; });

  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, "a2");
  EXPECT_EQ(event.SubscriberCount(), 1);
}

TEST(EventTest, AHandlerMayDestroyIt) {
  auto event = std::make_unique<Event<>>();
  Scope owner;
  bool isSecondCalled = false;
  // The event dies while its own Raise is still on the stack, so Raise must return without reading
  // it again or going on to the second handler.
  event->Subscribe(owner, [&] { event.reset(); });
  event->Subscribe(owner, [&] { isSecondCalled = true; });
  event->Raise();
  EXPECT_FALSE(isSecondCalled);
}

NAMED_ENUM(Fruit, Apple = 30, Pear = 10, Plum = 20);

TEST(OrderedMapTest, KeepsItsOrderAndNamesTheKeyInErrors) {
  using enum Fruit;
  OrderedMap<Fruit, int> map{{Apple, 1}, {Pear, 2}, {Plum, 3}};
  map.Remove(Apple);
  map.Set(Pear, 5);
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(Pear, 5), Pair(Plum, 3)));
  EXPECT_EQ(map[Plum], 3);
  EXPECT_THROW_WITH(map[Apple], "'Apple' is not present");
  EXPECT_THROW_WITH(map.Add(Plum, 0), "'Plum' has already been added");
}

TEST(InlineMapTest, ReplacesWhereAnEntryStandsAndRefusesAKeyBeyondItsRoom) {
  using enum Fruit;
  InlineMap<Fruit, int, 2> map{{Plum, 1}, {Apple, 2}};
  // The map is already full, but replacing a value needs no new room. Pear would be a third entry
  // in a map of two, so it throws and the count stays at 2.
  map.Set(Plum, 3);
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(Plum, 3), Pair(Apple, 2)));
  EXPECT_EQ(map.Find(Pear), nullptr);
  EXPECT_THROW_WITH(map.Set(Pear, 4), "no room for the key 'Pear'");
  EXPECT_EQ(map.Count(), 2);
}

TEST(FolderLockTest, KeepsEveryOtherHolderOutUntilItGoesAndClearsLeftDrafts) {
  const TemporaryFolder folder;
  // Drafts as an interrupted write could leave them. Neither may be in the final listing, while
  // the finished Progress.json must survive.
  for (const char* draft : {".Progress.json.new", ".Settings.json.41-2.new"}) folder.Write(draft, "{");
  folder.Write("Progress.json", "{}");
  {
    const FolderLock lock(folder.Path);
    EXPECT_THROW_WITH(FolderLock{folder.Path}, "cannot start: another copy of this program is using ");
    WriteFileWhole(folder.Path / "Settings.json", "{}");
  }
  // Succeeds because the inner lock was released at the end of its block; the .lock file itself
  // remains in the listing.
  const FolderLock again(folder.Path);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
    names.push_back(entry.path().filename());
  EXPECT_THAT(names, testing::UnorderedElementsAre(".lock", "Progress.json", "Settings.json"));
}

TEST(RandomTest, AnIntegerRangeExcludesItsUpperEnd) {
  RandomStream random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  // An empty range gives its lower end instead of failing.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(MathTest, RotationsAreLeftHandedAndEulerAnglesReadBack) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * AxisForward, AxisRight), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * AxisForward, -AxisUp), 1e-5f);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -130, 45})), Vec3(20, -130, 45)), 1e-3f);
  // The direction has length 3 and points straight up, so neither a unit length nor a sideways
  // part may be required.
  EXPECT_LT(glm::distance(LookRotation({0, 3, 0}) * AxisForward, AxisUp), 1e-5f);
}

TEST(JsonTest, WritesWhatItReadCompactlyAndRefusesDeepNesting) {
  // Holds what a rewrite could easily change: "b" before "a", the fraction of 3.0, the escapes and
  // a letter beyond ASCII.
  const std::string text = R"({"b":[1,2.5,3.0,null,true],"a":"q\"\\\n\u0001ж"})";
  EXPECT_EQ(Json::Parse("/* comment */ " + text, "text").ToString(), text);
  EXPECT_THROW_WITH(Json::Parse(std::string(100000, '['), "deep"), "deep:1: nested too deeply");
}

}  // namespace
}  // namespace engine
