#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Module.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Roster.h"

class btCollisionDispatcher;
class btDiscreteDynamicsWorld;
struct btBroadphasePair;
struct btDispatcherInfo;

namespace engine {

class Collider;
struct SimulatedShape;

struct RayHit {
  engine::Collider* Collider = nullptr;
  float Distance = 0;
  Vec3 Point;
};

/// Moves the bodies, reports their contacts and casts rays.
class Physics final : public Module<Physics> {
 public:
  Physics();
  ~Physics();

  /// Advances by `FixedStep`, then reports the contacts.
  void Step();

  /// Puts every body's object that far between the last two steps.
  void Interpolate(float fraction);

  /// The nearest collider, triggers included, as of the last step. One that contains `origin` is not hit.
  std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = {}) const;

  /// Visits the running colliders in the order that the simulation takes them up.
  template <class Visit>
  void ForEachCollider(Visit visit) {
    colliders.ForEach(visit);
  }

  /// The simulation as the game has set it up, for a tool that replays its bodies in a world of its own.
  const btDiscreteDynamicsWorld& Simulation() const { return *world; }

  /// In radians a second.
  float MaxAngularSpeed = 7;

 private:
  friend class Collider;
  struct Parts;

  /// Finds a pair's contacts, and keeps the pair for `NoteTouches` when a collider of it reports contacts.
  static void MeetPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                       const btDispatcherInfo& info);
  void NoteTouches();
  SimulatedShape& MakeShape(Collider& owner);
  void FreeShape(SimulatedShape& shape);

  std::unique_ptr<Parts> parts;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  Roster<Collider> colliders;
};

}  // namespace engine
