#include "BareCrowd.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

#include "Measure.h"
#include "engine/base/Clock.h"

namespace bench {
namespace {

constexpr float RayLength = 0.8f;

btVector3 ToBullet(engine::Vec3 vector) { return {vector.x, vector.y, vector.z}; }

/// Like the game's rays, it spends no time on the capsule that it starts in.
struct RayAhead final : btCollisionWorld::ClosestRayResultCallback {
  RayAhead(const btRigidBody& body, const CrowdMember& member)
      : ClosestRayResultCallback(ToBullet(member.Place), ToBullet(member.Place + member.Facing * RayLength)),
        Own(body.getBroadphaseHandle()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy != Own; }

  const btBroadphaseProxy* Own;
};

class BareCrowd {
 public:
  explicit BareCrowd(const std::vector<CrowdMember>& members) {
    world.setGravity({0, 0, 0});
    for (const CrowdMember& member : members) {
      btCapsuleShape& shape = shapes.emplace_back(member.Radius, member.Height - 2 * member.Radius);
      btRigidBody& body = bodies.emplace_back(member.Mass, nullptr, &shape);
      body.setLinearFactor({1, 0, 1});
      body.setFriction(0);
      body.setActivationState(DISABLE_DEACTIVATION);
      Pose(body, member);
      world.addRigidBody(&body);
    }
  }
  ~BareCrowd() {
    for (btRigidBody& body : bodies) world.removeRigidBody(&body);
  }

  void Step(const std::vector<CrowdMember>& members) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      Pose(bodies[i], members.at(i));
      RayAhead ray(bodies[i], members[i]);
      world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    }
    world.stepSimulation(engine::FixedStep, 0);
  }

 private:
  static void Pose(btRigidBody& body, const CrowdMember& member) {
    body.getWorldTransform().setOrigin(ToBullet(member.Place));
    body.setLinearVelocity(ToBullet(member.Velocity));
  }

  std::deque<btCapsuleShape> shapes;
  std::deque<btRigidBody> bodies;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace

double BareStepTime(const CrowdRecording& steps, int repeats) {
  BareCrowd crowd(steps.front());
  const double passTime = BestTime(repeats, [&] {
    for (const auto& members : steps) crowd.Step(members);
  });
  return passTime / static_cast<double>(steps.size());
}

}  // namespace bench
