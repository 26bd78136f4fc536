#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SimulatedShape.h"
#include "engine/physics/SimulationParts.h"
#include "engine/physics/SlotPool.h"
#include "engine/scene/Loading.h"

namespace engine {
namespace {

/// Bodies at rest against each other keep about this much air between them.
constexpr float TouchDistance = 0.01f;

struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return SimulatedShape::CanMeet(*a, *b);
  }
};

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
  NearestHit(Vec3 from, Vec3 to, LayerMask layers)
      : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), Layers(layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const SimulatedShape& shape = SimulatedShape::Of(*proxy);
    // A ray that looks for every layer, as a unit's look ahead does, need not read the object's.
    const bool isInLayers = Layers.Bits == LayerMask().Bits || Layers.Contains(shape.Owner.Object().Layer);
    return isInLayers && !shape.Contains(m_rayFromWorld);
  }

  LayerMask Layers;
};

bool IsTouching(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() <= TouchDistance) return true;
  }
  return false;
}

}  // namespace

struct Physics::Parts {
  SimulationParts Simulation;
  PairFilter Filter;
  /// The colliders' twins, with their bodies and shapes, in the order the colliders first ran.
  SlotPool<SimulatedShape> Shapes;
  /// The pairs that the step met with a collider that reports its contacts.
  std::vector<btPersistentManifold*> Heard;
  btManifoldArray PairManifolds;
};

Physics::Physics()
    : parts(std::make_unique<Parts>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(
          &parts->Simulation.Dispatcher, &parts->Simulation.Broadphase, &parts->Simulation.Solver,
          &parts->Simulation.Configuration)) {
  world->setGravity({0, 0, 0});
  world->getPairCache()->setOverlapFilterCallback(&parts->Filter);
  parts->Simulation.Dispatcher.setNearCallback(&Physics::MeetPair);
  TypeRegistry::Get().Add<BoxCollider, CapsuleCollider, NavigationAgent, PhysicsBody>();
}

Physics::~Physics() = default;

void Physics::Step() {
  colliders.ForEach([](Collider& collider) { collider.simulated->BeforeStep(); });
  parts->Heard.clear();
  world->stepSimulation(FixedStep, 0);
  colliders.ForEach([this](Collider& collider) { collider.simulated->AfterStep(MaxAngularSpeed); });
  NoteTouches();
  colliders.ForEach([](Collider& collider) { collider.ReportContacts(); });
}

void Physics::MeetPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                       const btDispatcherInfo& info) {
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  // Most pairs are of bodies that nobody listens to. Their bodies are at hand here, where a walk over every
  // pair after the step would read them again.
  const auto& first = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& second = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!pair.m_algorithm || !(SimulatedShape::IsListening(first) || SimulatedShape::IsListening(second)))
    return;
  Parts& parts = *Get().parts;
  parts.PairManifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(parts.PairManifolds);
  for (int i = 0; i < parts.PairManifolds.size(); ++i) parts.Heard.push_back(parts.PairManifolds[i]);
}

void Physics::NoteTouches() {
  // In the order of the dispatcher's list, in which the colliders learn of their new contacts.
  std::ranges::sort(parts->Heard, {},
                    [](const btPersistentManifold* manifold) { return manifold->m_index1a; });
  for (const btPersistentManifold* manifold : parts->Heard) {
    if (!IsTouching(*manifold)) continue;
    Collider& first = SimulatedShape::Of(*manifold->getBody0()).Owner;
    Collider& second = SimulatedShape::Of(*manifold->getBody1()).Owner;
    first.NoteTouch(second);
    second.NoteTouch(first);
  }
}

SimulatedShape& Physics::MakeShape(Collider& owner) { return parts->Shapes.Make(owner); }

void Physics::FreeShape(SimulatedShape& shape) { parts->Shapes.Free(shape); }

void Physics::Interpolate(float fraction) {
  colliders.ForEach([fraction](Collider& collider) { collider.simulated->Show(fraction); });
}

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float maxDistance,
                                       LayerMask layers) const {
  const Vec3 end = origin + Normalized(direction) * maxDistance;
  if (end == origin) return std::nullopt;
  NearestHit nearest(origin, end, layers);
  world->rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
  if (!nearest.hasHit()) return std::nullopt;
  return RayHit{&SimulatedShape::Of(*nearest.m_collisionObject).Owner,
                nearest.m_closestHitFraction * maxDistance, FromBullet(nearest.m_hitPointWorld)};
}

}  // namespace engine
