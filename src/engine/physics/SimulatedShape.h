#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"

class btDiscreteDynamicsWorld;

/// For the physics module's own source files only.
namespace engine {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

/// A collider's twin in the simulation, which keeps the two in step.
struct SimulatedShape {
  explicit SimulatedShape(Collider& owner);
  ~SimulatedShape();
  SimulatedShape(const SimulatedShape&) = delete;
  SimulatedShape& operator=(const SimulatedShape&) = delete;

  static SimulatedShape& Of(const btCollisionObject& object) {
    return *static_cast<SimulatedShape*>(object.getUserPointer());
  }
  static SimulatedShape& Of(const btBroadphaseProxy& proxy) {
    return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
  }

  void Enter(btDiscreteDynamicsWorld& world);
  void Leave(btDiscreteDynamicsWorld& world);
  void Reshape();
  void ApplyMass();

  /// Whether the body is a collider that the game reports contacts of.
  static bool IsListening(const btCollisionObject& object) { return object.getUserIndex() != 0; }

  bool IsDynamic() const;
  /// Whether two shapes' pair is worth finding, from their proxies and bodies alone, which the broadphase has
  /// at hand: in a moving crowd it asks about most pairs of neighbours in every step.
  static bool CanMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b);
  bool Contains(const btVector3& worldPoint) const;
  Vec3 Position() const;

  void BeforeStep();
  void AfterStep(float maxAngularSpeed);
  /// Puts the object that far between the body's last two positions.
  void Show(float fraction);

  /// From a body that is being destroyed.
  void LetGoOfBody() { driver = nullptr; }

  Collider& Owner;

 private:
  /// The collider's layer and the layers it meets, as bits of the broadphase proxy.
  int FilterGroup() const;
  int FilterMask() const;
  /// Copies those, and whether the collider reports contacts, into the simulation.
  void NoteFilter();
  /// Takes over a position that the game gave the object.
  void FollowObject();
  btTransform TransformAt(Vec3 objectPosition) const;

  /// Held plainly, since each step reads it for every body before and after Bullet's step and again to show
  /// the object: the body lets go of it when it is destroyed.
  PhysicsBody* driver = nullptr;
  ShapeRoom shapeRoom;
  btCollisionShape* shape;
  btRigidBody body;
  Vec3 previousPosition;
  Vec3 position;
  Vec3 shownPosition;
};

}  // namespace engine
