#include "engine/physics/SimulationParts.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

/// A crowd of upright capsules walking at the end of a fenced lane, in a world of the given solver and pools.
template <class Solver>
struct PressedCrowd {
  static constexpr float Radius = 0.35f, Shaft = 3.7f, LaneHalfWidth = 2;
  static constexpr int Rows = 20, Files = 6;

  explicit PressedCrowd(float friction, const btDefaultCollisionConstructionInfo& pools = {})
      : friction(friction), configuration(pools) {
    world.setGravity({0, 0, 0});
    AddWall({0, 1, LaneHalfWidth + 0.5f}, {20, 2, 0.5f});
    AddWall({0, 1, -LaneHalfWidth - 0.5f}, {20, 2, 0.5f});
    AddWall({10.5f, 1, 0}, {0.5f, 2, 5});
    for (int row = 0; row < Rows; ++row) {
      for (int file = 0; file < Files; ++file) {
        // Rows that do not quite line up, as a crowd's do.
        AddWalker({row * 0.9f - 2, 1.2f, (file - 2) * 0.75f + (row % 2) * 0.2f});
      }
    }
  }
  ~PressedCrowd() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
  }

  void AddWall(btVector3 place, btVector3 halfSize) {
    AddBody(std::make_unique<btBoxShape>(halfSize), 0, place);
  }
  void AddWalker(btVector3 place) {
    btRigidBody& body = AddBody(std::make_unique<btCapsuleShape>(Radius, Shaft), 80, place);
    body.setLinearFactor({1, 0, 1});
    body.setAngularFactor({0, 0, 0});
    body.forceActivationState(DISABLE_DEACTIVATION);
    walkers.push_back(&body);
  }
  btRigidBody& AddBody(std::unique_ptr<btCollisionShape> shape, float mass, btVector3 place) {
    auto& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape.get()));
    body.setFriction(friction);
    body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), place));
    world.addRigidBody(&body);
    shapes.push_back(std::move(shape));
    return body;
  }

  /// Walks everyone at the far wall, swaying from side to side so that the pressed crowd keeps shifting.
  void Walk(int steps) {
    for (int i = 0; i < steps; ++i) {
      for (btRigidBody* walker : walkers) walker->setLinearVelocity({4, 0, i % 50 < 25 ? 0.5f : -0.5f});
      world.stepSimulation(1.0f / 50, 0);
    }
  }

  float friction;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  Solver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> walkers;
};

TEST(SimulationPartsTest, TheFrictionlessSolverMovesBodiesExactlyAsBulletsOwnWithOrWithoutFriction) {
  for (const float friction : {0.0f, 0.5f}) {
    PressedCrowd<btSequentialImpulseConstraintSolver> bullets(friction);
    PressedCrowd<FrictionlessSolver> ours(friction);
    bullets.Walk(300);
    ours.Walk(300);
    // The front rank is at the wall and the ranks behind it are pressed up against each other.
    ASSERT_GT(ours.dispatcher.getNumManifolds(), ours.walkers.size());
    for (std::size_t i = 0; i < ours.walkers.size(); ++i) {
      EXPECT_EQ(ours.walkers[i]->getCenterOfMassPosition(), bullets.walkers[i]->getCenterOfMassPosition())
          << "walker " << i << " with friction " << friction;
    }
  }
}

TEST(SimulationPartsTest, ACrowdThatOutgrowsThePairPoolsMovesExactlyAsInBulletsLargerOnes) {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize =
      SimulationParts::PairPoolSize;
  PressedCrowd<FrictionlessSolver> bullets(0);
  PressedCrowd<FrictionlessSolver> ours(0, pools);
  bullets.Walk(300);
  ours.Walk(300);
  ASSERT_GT(ours.dispatcher.getNumManifolds(), SimulationParts::PairPoolSize);
  for (std::size_t i = 0; i < ours.walkers.size(); ++i) {
    EXPECT_EQ(ours.walkers[i]->getCenterOfMassPosition(), bullets.walkers[i]->getCenterOfMassPosition())
        << "walker " << i;
  }
}

}  // namespace
}  // namespace engine
