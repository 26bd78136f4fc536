/*
 * Replays recorded steps of the game's colliders in a separate Bullet world. Step poses the
 * bodies, advances the world once, clamps spins and then casts the rays, whose hits nobody reads.
 * Bodies are kept by collider key from step to step, and each Bullet body's user pointer leads
 * back to its BareBody, through which the pair filter and the ray callback reach the member's
 * layers and shape. The game's physics must already be running when a BareCrowd is made, since its
 * gravity and solver settings are copied then.
 */
#include "BareCrowd.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <unordered_map>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SimulationParts.h"

namespace bench {
namespace {

using engine::Vec3;

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

// Half the straight part between the caps: height 2 and radius 0.5 give 2 / 2 - 0.5 = 0.5. A
// height of no more than the diameter gives 0, which ShapeOf turns into a sphere.
float HalfShaft(const CrowdMember& member) { return std::max(member.Size.y / 2 - member.Size.x, 0.0f); }

std::unique_ptr<btCollisionShape> ShapeOf(const CrowdMember& member) {
  if (member.IsBox) return std::make_unique<btBoxShape>(ToBullet(member.Size));
  if (HalfShaft(member) == 0) return std::make_unique<btSphereShape>(member.Size.x);
  // Bullet's capsule height leaves out the caps, so a total height of 2 with radius 0.5 passes 1.
  return std::make_unique<btCapsuleShape>(member.Size.x, 2 * HalfShaft(member));
}

// Compares what the constructor builds into a body. Place, rotation, centre and velocity are left
// out because Pose applies them anew at each step.
bool IsSameBody(const CrowdMember& a, const CrowdMember& b) {
  return a.Key == b.Key && a.IsBox == b.IsBox && a.Size == b.Size && a.IsTrigger == b.IsTrigger &&
         a.HasBody == b.HasBody && a.IsKinematic == b.IsKinematic && a.CanSpin == b.CanSpin &&
         a.Mass == b.Mass;
}

/// A member's body, set up as the game sets up its own.
struct BareBody {
  explicit BareBody(const CrowdMember& member)
      : Member(member), Shape(ShapeOf(member)), Body(0, nullptr, Shape.get()) {
    Body.setUserPointer(this);
    Body.setFriction(0);
    Body.setFlags(Body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    const float mass = member.IsDynamic() ? member.Mass : 0;
    btVector3 inertia(0, 0, 0);
    // A zero inertia becomes a zero inverse inertia in Bullet, so contacts cannot turn a body that
    // may not spin.
    if (member.IsDynamic() && member.CanSpin) Shape->calculateLocalInertia(mass, inertia);
    Body.setMassProps(mass, inertia);
    Body.updateInertiaTensor();
    Body.setLinearFactor({1, 0, 1});
    Body.setAngularFactor({0, 1, 0});
    // Must follow setMassProps, which marks a massless body static; this overwrites that flag,
    // leaving such a body kinematic.
    Body.setCollisionFlags((member.IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT) |
                           (member.IsTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    Body.setCenterOfMassTransform(TransformAt(member.Place));
  }

  static const BareBody& Of(const btCollisionObject& object) {
    return *static_cast<const BareBody*>(object.getUserPointer());
  }

  btTransform TransformAt(Vec3 place) const {
    const engine::Quat rotation = Member.Rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBullet(place + rotation * Member.Center));
  }

  void Pose(const CrowdMember& member) {
    // Comes first, since TransformAt reads the rotation and centre from Member.
    Member = member;
    if (member.IsDynamic()) {
      // Only the linear velocity is set; the spin carries over from the last step.
      Body.setLinearVelocity(ToBullet(member.Velocity));
      Body.setCenterOfMassTransform(TransformAt(member.Place));
      return;
    }
    // Bullet derives a kinematic body's velocity from the way between these two transforms, so
    // contacts feel it move from Place to Target.
    Body.setInterpolationWorldTransform(TransformAt(member.Place));
    Body.setWorldTransform(TransformAt(member.Target));
  }

  // A trigger meets only solid colliders, moving or not, and two solid ones need a dynamic body
  // between them. Both masks must also agree: a mask of 0b101 accepts layer 2, as 0b101 >> 2 is 1,
  // but not layer 1.
  bool CanMeet(const BareBody& other) const {
    const CrowdMember &a = Member, &b = other.Member;
    const bool isOverlap = a.IsTrigger != b.IsTrigger;
    const bool isCollision = !a.IsTrigger && !b.IsTrigger && (a.IsDynamic() || b.IsDynamic());
    return (isOverlap || isCollision) && ((a.CollidesWith >> b.Layer) & 1) &&
           ((b.CollidesWith >> a.Layer) & 1);
  }

  bool Contains(const btVector3& worldPoint) const {
    const btVector3 local = Body.getWorldTransform().invXform(worldPoint);
    Vec3 point{local.x(), local.y(), local.z()};
    if (Member.IsBox) return glm::all(glm::lessThanEqual(glm::abs(point), Member.Size));
    // Leaves the offset from the nearest point of the shaft: with a half shaft of 0.5, a y of 0.8
    // becomes 0.3 and a y of 0.2 becomes 0.
    point.y -= std::clamp(point.y, -HalfShaft(Member), HalfShaft(Member));
    return engine::SqrLength(point) <= Member.Size.x * Member.Size.x;
  }

  CrowdMember Member;
  // Declared before Body, which holds a plain pointer to it and so must be destroyed first.
  std::unique_ptr<btCollisionShape> Shape;
  btRigidBody Body;
  int LastStep = 0;
};

struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return BareBody::Of(*static_cast<btCollisionObject*>(a->m_clientObject))
        .CanMeet(BareBody::Of(*static_cast<btCollisionObject*>(b->m_clientObject)));
  }
};

/// Like the game's rays, it passes over a collider that it starts in.
struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
  explicit NearestHit(const CrowdRay& ray) : ClosestRayResultCallback(ToBullet(ray.From), ToBullet(ray.To)) {}

  // Takes the place of Bullet's group and mask test, so layers and triggers play no part in what a
  // ray hits.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !BareBody::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject)).Contains(m_rayFromWorld);
  }
};

}  // namespace

struct BareCrowd::Parts {
  /// Solves as the game's own world does.
  Parts() {
    const btDiscreteDynamicsWorld& game = engine::Physics::Get().Simulation();
    World.setGravity(game.getGravity());
    World.getSolverInfo() = game.getSolverInfo();
    // Bullet reads this one through a getter that is not const.
    auto& islands = const_cast<btSimulationIslandManager&>(*game.getSimulationIslandManager());
    World.getSimulationIslandManager()->setSplitIslands(islands.getSplitIslands());
    World.getPairCache()->setOverlapFilterCallback(&Filter);
  }
  ~Parts() {
    // The bodies are destroyed before World, whose own destructor would otherwise walk over freed
    // ones.
    for (BareBody* body : order) World.removeRigidBody(&body->Body);
  }

  /// Keeps the bodies of the last step when the members are the same, as they mostly are.
  void Pose(const std::vector<CrowdMember>& members) {
    const bool isSame = std::ranges::equal(
        order, members,
        [](const BareBody* body, const CrowdMember& member) { return IsSameBody(body->Member, member); });
    if (!isSame) Regroup(members);
    for (std::size_t i = 0; i < members.size(); ++i) order[i]->Pose(members[i]);
  }

  void Regroup(const std::vector<CrowdMember>& members) {
    // Counts regroupings, not simulation steps; a body whose LastStep lags behind is gone from the
    // members.
    ++steps;
    order.clear();
    for (const CrowdMember& member : members) {
      // A new key yields a null entry, and a changed body is reset to null below, so both are
      // built by the same branch.
      auto& body = bodies[member.Key];
      if (body && !IsSameBody(body->Member, member))
        World.removeRigidBody(&std::exchange(body, nullptr)->Body);
      if (!body) {
        body = std::make_unique<BareBody>(member);
        World.addRigidBody(&body->Body);
        body->Body.forceActivationState(DISABLE_DEACTIVATION);
      }
      body->LastStep = steps;
      order.push_back(body.get());
    }
    std::erase_if(bodies, [this](auto& entry) {
      if (entry.second && entry.second->LastStep == steps) return false;
      if (entry.second) World.removeRigidBody(&entry.second->Body);
      return true;
    });
  }

  /// As the game's physics holds back a body that spins.
  void LimitSpins() {
    const float most = engine::Physics::Get().MaxAngularSpeed;
    for (BareBody* body : order) {
      if (!body->Member.IsDynamic() || !body->Member.CanSpin) continue;
      const float spin = body->Body.getAngularVelocity().y();
      body->Body.setAngularVelocity({0, std::clamp(spin, -most, most), 0});
    }
  }

  /// The game's own pools, collision algorithms and solver.
  engine::SimulationParts Simulation;
  PairFilter Filter;
  // Keeps pointers to the parts of Simulation, which must therefore be declared earlier and
  // outlive it.
  btDiscreteDynamicsWorld World{&Simulation.Dispatcher, &Simulation.Broadphase, &Simulation.Solver,
                                &Simulation.Configuration};
  // Held by pointer, so that a rehash leaves the addresses in order and in the user pointers
  // valid.
  std::unordered_map<const void*, std::unique_ptr<BareBody>> bodies;
  std::vector<BareBody*> order;
  int steps = 0;
};

BareCrowd::BareCrowd() : parts(std::make_unique<Parts>()) {}
BareCrowd::~BareCrowd() = default;

void BareCrowd::Step(const CrowdStep& step) {
  parts->Pose(step.Members);
  // With no substeps allowed, Bullet takes one step of exactly this length instead of saving up
  // time.
  parts->World.stepSimulation(engine::FixedStep, 0);
  parts->LimitSpins();
  for (const CrowdRay& ray : step.Rays) {
    NearestHit nearest(ray);
    parts->World.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
  }
}

}  // namespace bench
