/*
 * Runs bodies, colliders, triggers, rays and a navigation agent in the full engine, with objects
 * built from JSON. Most tests drive capsule walkers along the x axis and compare where they end up
 * with the sizes of the shapes involved. Contacts are gathered through the collider's event and
 * compared as a sequence.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/physics/PhysicsBody.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using enum ContactReport;
using testing::ElementsAre;

class PhysicsTest : public EngineTest {
 protected:
  // The capsule is 2 high and centred 1 above the object's origin, so its feet are at the object's
  // own height. With a radius of 0.5, two walkers touch when they are 1 apart.
  PhysicsBody& Walker(float x, float mass = 80) {
    return Build(fmt::format(R"({{"Position": [{}, 0, 0], "Components": {{
      "CapsuleCollider": {{"radius": 0.5, "height": 2, "center": [0, 1, 0]}}, "PhysicsBody": {{"mass": {}}}}}}})",
                             x, mass))
        .GetComponent<PhysicsBody>();
  }

  // The velocity is set anew before each frame, so whatever a contact took from it does not carry
  // over into the next one.
  void Drive(PhysicsBody& body, float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      body.SetVelocity({speed, 0, 0});
      RunFrames(1);
    }
  }

  /// Records the collider's reports, with runs of the same one as one.
  void Listen(SceneObject& object) {
    object.GetComponent<Collider>().Contacted.Subscribe(object, [this](ContactReport report, Collider&) {
      // How often a stay is reported depends on the number of frames, so repeats are folded into
      // one. Reading back() relies on an enter having been recorded before the first stay.
      const bool isStay = report == TriggerStay || report == CollisionStay;
      if (!isStay || reports.back() != report) reports.push_back(report);
    });
  }

  std::vector<ContactReport> reports;
};

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyAtAnyFrameRate) {
  platform.Settings.FrameRate = 144;
  PhysicsBody& body = Walker(0);
  // These frames let the motion settle before it is measured. From then on each frame must show
  // its full share, 3 / 144 or about 0.021, with no frame standing still between physics steps.
  Drive(body, 3, 10);
  for (int i = 0; i < 20; ++i) {
    const float before = body.Object().Position().x;
    Drive(body, 3, 1);
    EXPECT_NEAR(body.Object().Position().x - before, 3.0f / 144, 1e-4);
  }

  // Placing the object must carry its body along at once, with nothing left over from the earlier
  // motion.
  body.Object().SetPosition({50, 0, 0});
  Drive(body, 0, 10);
  EXPECT_EQ(body.Position(), Vec3(50, 0, 0));
}

TEST_F(PhysicsTest, ABodyPushesAnotherUnlessThatIsKinematic) {
  PhysicsBody& pusher = Walker(0, 500);
  PhysicsBody& pushed = Walker(1.5f);
  Listen(pusher.Object());
  pushed.SetKinematic(true);
  Drive(pusher, 2, 60);
  // The kinematic walker stands at 1.5 and the two radii add up to 1, so the pusher is held at
  // 0.5.
  EXPECT_NEAR(pusher.Position().x, 0.5f, 0.05f);
  EXPECT_EQ(pushed.Position().x, 1.5f);
  Drive(pusher, -2, 10);
  EXPECT_THAT(reports, ElementsAre(CollisionEnter, CollisionStay, CollisionExit));

  pushed.SetKinematic(false);
  Drive(pusher, 2, 60);
  EXPECT_GT(pushed.Position().x, 2.5f);
  EXPECT_EQ(pushed.Position().y, 0);
}

TEST_F(PhysicsTest, AColliderWhoseBodyIsRemovedStandsWhereItsObjectIs) {
  PhysicsBody& pusher = Walker(0, 500);
  PhysicsBody& pushed = Walker(1.5f);
  SceneObject& object = pushed.Object();
  // One frame with both bodies in place, so that the removal happens to a body already taking
  // part.
  Drive(pusher, 0, 1);
  object.RemoveComponent(pushed);
  Drive(pusher, 2, 60);
  EXPECT_EQ(object.Position(), Vec3(1.5f, 0, 0));
}

TEST_F(PhysicsTest, ATriggerReportsWithoutBlockingAndAfreshWhenReused) {
  SceneObject& gate = Build(R"({"Position": [2, 1, 0], "Components": {"BoxCollider": {"isTrigger": true}}})");
  Listen(gate);
  PhysicsBody& walker = Walker(0);
  Drive(walker, 2, 60);
  // The walker is still inside the gate here, as no exit has been reported. Going inactive drops
  // the contact silently, so its return counts as a new enter.
  walker.Object().SetActive(false);
  walker.Object().SetActive(true);
  Drive(walker, 2, 60);
  EXPECT_THAT(reports, ElementsAre(TriggerEnter, TriggerStay, TriggerEnter, TriggerStay, TriggerExit));
  EXPECT_GT(walker.Position().x, 3.8f);
}

TEST_F(PhysicsTest, BodiesMeetOnlyWhenEachListsTheOthersLayerAsItIsWhenTheyMeet) {
  // The wall's near face is at 3 - 0.5 = 2.5, which stops a walker of radius 0.5 at x = 2. It is
  // 10 wide, enough to stand across all three lanes.
  Build(
      R"({"Position": [3, 1, 0], "Components": {"BoxCollider": {"size": [1, 2, 10], "collidesWith": ["Buildings"]}}})");
  const auto walkerIn = [&](float z, std::string_view layer) -> PhysicsBody& {
    PhysicsBody& walker = Walker(0);
    walker.Object().SetPosition({0, 0, z});
    walker.Object().Layer = Layer::Named(layer);
    return walker;
  };
  PhysicsBody& stranger = walkerIn(-2, "Default");
  PhysicsBody& builder = walkerIn(0, "Buildings");
  PhysicsBody& convert = walkerIn(2, "Default");
  RunFrames(1);
  // Changed after a frame has run with the old layer, so the layer must be looked up when the two
  // meet and not remembered from the start.
  convert.Object().Layer = Layer::Named("Buildings");
  for (int i = 0; i < 90; ++i) {
    for (PhysicsBody* walker : {&stranger, &builder, &convert}) walker->SetVelocity({3, 0, 0});
    RunFrames(1);
  }
  EXPECT_GT(stranger.Position().x, 4);
  EXPECT_NEAR(builder.Position().x, 2, 0.05f);
  EXPECT_NEAR(convert.Position().x, 2, 0.05f);
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayersButNotTheOneItStartsIn) {
  // This walker surrounds the start of the ray and must not be reported.
  Walker(0);
  PhysicsBody& near = Walker(3);
  SceneObject& wall =
      Build(R"({"Layer": "Buildings", "Position": [6, 1, 0], "Components": {"BoxCollider": {}}})");
  const auto cast = [](float reach, LayerMask layers = {}) {
    return Physics::Get().CastRay({0, 1, 0}, {2, 0, 0}, reach, layers);
  };

  EXPECT_EQ(&cast(10)->Collider->Object(), &near.Object());
  // The direction has length 2, yet the distance is in world units: 3 - 0.5 = 2.5. A reach of 2.4
  // therefore falls just short.
  EXPECT_NEAR(cast(10)->Distance, 2.5f, 0.02f);
  EXPECT_FALSE(cast(2.4f));
  EXPECT_EQ(&cast(10, LayerMask::Of(Layer::Named("Buildings")))->Collider->Object(), &wall);
}

TEST_F(PhysicsTest, AColliderIsHitAtItsSizeWhenReshapedOrMadeInTheRoomOfOneThatWent) {
  // Gives 0 when nothing is hit.
  const auto reach = [] {
    const auto hit = Physics::Get().CastRay({0, 1, 0}, {1, 0, 0}, 10);
    return hit ? hit->Distance : 0;
  };
  SceneObject& post = Build(R"({"Position": [3, 0, 0], "Components": {
    "CapsuleCollider": {"radius": 0.25, "height": 4, "center": [0, 1, 0]}}})");
  EXPECT_NEAR(reach(), 2.75f, 0.02f);
  // Now a sphere, a shape of another kind.
  post.GetComponent<CapsuleCollider>().SetRadius(2);
  RunFrames(1);
  // With a radius of 2 and a height of 4 no straight part is left, and the ray passes through the
  // centre: 3 - 2 = 1.
  EXPECT_NEAR(reach(), 1, 0.02f);

  post.Destroy();
  RunFrames(1);
  EXPECT_EQ(reach(), 0);
  // The box's near face is at 5 - 1 = 4 and hides the capsule behind it. A shape left over from
  // the destroyed post would give another distance.
  Build(R"({"Position": [5, 1, 0], "Components": {"BoxCollider": {"size": [2, 2, 2]}}})");
  Build(R"({"Position": [8, 0, 0], "Components": {"CapsuleCollider": {"radius": 0.5, "height": 2}}})");
  RunFrames(1);
  EXPECT_NEAR(reach(), 4, 0.02f);
}

TEST_F(PhysicsTest, AnAgentWalksToItsDestinationAndStops) {
  auto& agent = Build(R"({"Components": {"NavigationAgent": {"Speed": 2, "StoppingDistance": 1}}})")
                    .GetComponent<NavigationAgent>();
  // The target is 3 above the ground, but the agent stays at height 0 and measures its stopping
  // distance along the ground, ending at 5 - 1 = 4. At speed 2 that takes two of the three
  // seconds.
  ASSERT_TRUE(agent.SetDestination({5, 3, 0}));
  RunSeconds(1);
  EXPECT_NEAR(agent.Velocity().x, 2, 1e-3);
  RunSeconds(2);
  EXPECT_NEAR(glm::distance(agent.Object().Position(), Vec3(4, 0, 0)), 0, 1e-3);
  EXPECT_NEAR(agent.Object().Forward().x, 1, 1e-3);
}

}  // namespace
}  // namespace engine
