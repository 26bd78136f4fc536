/*
 * Checks the life of scene objects: the order of their callbacks, destruction, parenting and the
 * loading of scenes. Diary components add a word per callback to one shared string, which Written
 * returns and empties, so an expected text covers just what happened since it was last emptied.
 * The pose tests change an ancestor and then ask a descendant, and what was asked between two
 * changes decides which outdated answer would show.
 */
#include "engine/base/Clock.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Notes each of its callbacks as a word.
struct Diary : Component {
  // Static, so that the text outlives the components whose destruction it records.
  static inline std::string Text;
  std::function<void()> DuringFrame;

  void OnCreate() override { Text += "create "; }
  void OnEnable() override { Text += "enable "; }
  void OnFirstFrame() override { Text += "first "; }
  void OnFixedStep() override { Text += "fixed "; }
  void OnFrame() override {
    Text += "frame ";
    if (DuringFrame) DuringFrame();
  }
  void OnLateFrame() override { Text += "late "; }
  void OnDisable() override { Text += "disable "; }
  void OnDestroy() override { Text += "destroy "; }
};

class SceneObjectTest : public EngineTest {
 protected:
  SceneObjectTest() {
    TypeRegistry::Get().Add<Diary>();
    // Exactly one fixed step then falls into a frame, so "fixed" and "frame" take turns in the
    // texts.
    platform.Settings.FrameRate = 1 / FixedStep;
    Diary::Text.clear();
  }

  static std::string Written() { return std::exchange(Diary::Text, ""); }
};

TEST_F(SceneObjectTest, AComponentRunsWhileItsWholeAncestryIsActive) {
  SceneObject& parent = Build(R"({"Active": false, "Children": {"Child": {"Components": {"Diary": {}}}}})");
  RunFrames(1);
  EXPECT_EQ(Written(), "");

  parent.SetActive(true);
  RunFrames(2);
  // The first three words come once in a component's life, "enable" aside, which returns with
  // later activations.
  EXPECT_EQ(Written(), "create enable first fixed frame late fixed frame late ");

  parent.SetActive(false);
  parent.SetActive(true);
  RunFrames(1);
  EXPECT_EQ(Written(), "disable enable fixed frame late ");
}

TEST_F(SceneObjectTest, DestroyingTakesEffectAtOnceEvenInTheMiddleOfAFrame) {
  SceneObject& parent =
      Build(R"({"Components": {"Diary": {}}, "Children": {"Child": {"Components": {"Diary": {}}}}})");
  const Ref<Diary> child = parent.Child(0).GetComponent<Diary>();
  RunFrames(1);
  Written();

  parent.GetComponent<Diary>().DuringFrame = [&] {
    parent.Destroy();
    EXPECT_FALSE(child);
    EXPECT_FALSE(Ref(parent));
    EXPECT_EQ(Scenes::Get().Find<Diary>(Inactive::Include), nullptr);
  };
  RunFrames(2);
  // The parent's "frame" is the last callback before the destruction: the child gets no "frame",
  // neither gets "late", and the second frame adds nothing. Both are disabled before either is
  // destroyed.
  EXPECT_EQ(Written(), "fixed fixed frame disable disable destroy destroy ");
}

TEST_F(SceneObjectTest, ChangingTheParentKeepsTheWorldPoseAndLaterFollowsTheParent) {
  SceneObject& parent = Build(R"({"Position": [10, 0, 0], "Rotation": [0, 90, 0], "Scale": 2})");
  SceneObject& object = Build(R"({"Position": [12, 4, 0]})");
  object.SetParent(&parent);
  // The world offset (2, 4, 0) is halved by the scale to (1, 2, 0), and undoing the quarter turn
  // brings x onto z.
  EXPECT_LT(glm::distance(object.LocalPosition(), Vec3(0, 2, 1)), 1e-5f);
  EXPECT_LT(glm::distance(object.Forward(), AxisForward), 1e-5f);
  EXPECT_EQ(object.WorldScale(), Vec3(1));

  parent.SetLocalPosition({0, 0, 0});
  EXPECT_LT(glm::distance(object.Position(), Vec3(2, 4, 0)), 1e-5f);
  EXPECT_THROW(parent.SetParent(&object), std::logic_error);
}

TEST_F(SceneObjectTest, EveryDescendantFollowsAMoveWhetherOrNotItWasAskedWhereItIsSince) {
  SceneObject& top = Build(R"({"Position": [1, 0, 0]})");
  SceneObject& middle = Build(R"({"Position": [0, 1, 0]})");
  SceneObject& bottom = Build(R"({"Position": [0, 0, 1]})");
  middle.SetParent(&top, Keep::LocalPose);
  bottom.SetParent(&middle, Keep::LocalPose);
  EXPECT_EQ(bottom.Position(), Vec3(1, 1, 1));

  top.SetLocalPosition({2, 0, 0});
  EXPECT_EQ(middle.Position(), Vec3(2, 1, 0));
  // Only the middle object was asked since the previous move, so the bottom one is two moves
  // behind and must still arrive at x = 3.
  top.SetLocalPosition({3, 0, 0});
  EXPECT_EQ(bottom.Position(), Vec3(3, 1, 1));

  top.SetLocalPosition({4, 0, 0});
  EXPECT_EQ(top.Position(), Vec3(4, 0, 0));
  middle.SetLocalPosition({0, 2, 0});
  top.SetLocalPosition({5, 0, 0});
  EXPECT_EQ(bottom.Position(), Vec3(5, 2, 1));
  EXPECT_EQ(middle.Position(), Vec3(5, 2, 0));
}

TEST_F(SceneObjectTest, EveryDescendantFollowsATurnWhetherOrNotItWasAskedHowItIsTurnedSince) {
  SceneObject& top = Build("{}");
  SceneObject& middle = Build("{}");
  SceneObject& bottom = Build(R"({"Rotation": [0, 10, 0]})");
  middle.SetParent(&top, Keep::LocalPose);
  bottom.SetParent(&middle, Keep::LocalPose);
  const auto isTurnedBy = [](const SceneObject& object, float degrees) {
    // A quaternion and its negative are the same turn, hence the absolute value. The limit allows
    // a difference of about 0.16 degrees.
    return std::abs(glm::dot(object.Rotation(), FromEuler({0, degrees, 0}))) > 1 - 1e-6f;
  };
  EXPECT_TRUE(isTurnedBy(bottom, 10));

  top.SetLocalRotation(FromEuler({0, 20, 0}));
  EXPECT_TRUE(isTurnedBy(middle, 20));
  top.SetLocalPosition({1, 0, 0});
  top.SetLocalRotation(FromEuler({0, 30, 0}));
  EXPECT_TRUE(isTurnedBy(bottom, 40));

  middle.SetLocalRotation(FromEuler({0, 5, 0}));
  top.SetLocalRotation(FromEuler({0, 40, 0}));
  // The turns share one axis and add up: 40 + 5 + 10. Under the top object directly, the 5 of the
  // middle one drops out.
  EXPECT_TRUE(isTurnedBy(bottom, 55));
  bottom.SetParent(&top, Keep::LocalPose);
  EXPECT_TRUE(isTurnedBy(bottom, 50));
}

TEST_F(SceneObjectTest, ScenesLoadAdditivelyAndUnloadAlone) {
  folder.Write("scenes/Boot.json", R"({"Children": {"Stays": {}}})");
  folder.Write("scenes/Level.json", R"({"Children": {"Goes": {"Components": {"Diary": {}}}}})");
  Scenes::Get().Load(0);
  Scenes::Get().Load(1);
  EXPECT_TRUE(Scenes::Get().Unload(1));
  EXPECT_FALSE(Scenes::Get().Unload(1));
  // Creating and enabling need no frame, and "first" is missing because none ran.
  EXPECT_EQ(Written(), "create enable disable destroy ");
  EXPECT_NE(Scenes::Get().FindObject("Stays"), nullptr);
  EXPECT_EQ(Scenes::Get().FindObject("Goes"), nullptr);
}

}  // namespace
}  // namespace engine
