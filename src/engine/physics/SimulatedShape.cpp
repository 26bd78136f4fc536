/*
 * Carries state between scene objects and Bullet bodies around each physics step. BeforeStep puts
 * the object's pose and the driver's velocity or target into the body, AfterStep reads the outcome
 * back into position, and Show places the object between previousPosition and position. Since
 * shownPosition remembers where the object was last put, an object found elsewhere has been moved
 * by the game, and that move wins. Enter must come before the first step, as the filter is written
 * to a proxy that exists only in the world.
 */
#include "engine/physics/SimulatedShape.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/Clock.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SimulatedShape::SimulatedShape(Collider& owner)
    : Owner(owner), shape(&owner.CreateShape(shapeRoom)), body(0, nullptr, shape) {
  body.setUserPointer(this);
  body.setFriction(0);
  // A body that turns about the vertical alone feels no gyroscopic force, which Bullet would work out anyway.
  body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  // Only the object's first collider is tied to its PhysicsBody; a further one has no driver and
  // follows the object as a kinematic shape.
  if (owner.Object().FindComponent<Collider>() != &owner) return;
  driver = owner.Object().FindComponent<PhysicsBody>();
  if (driver) driver->collider = owner;
}

SimulatedShape::~SimulatedShape() { shape->~btCollisionShape(); }

void SimulatedShape::Reshape() {
  // The new shape is built in the same bytes, so the old one has to be destroyed first.
  shape->~btCollisionShape();
  shape = &Owner.CreateShape(shapeRoom);
  body.setCollisionShape(shape);
}

void SimulatedShape::Enter(btDiscreteDynamicsWorld& world) {
  ApplyMass();
  previousPosition = position = shownPosition = Owner.Object().Position();
  body.setLinearVelocity({0, 0, 0});
  body.setAngularVelocity({0, 0, 0});
  body.setCenterOfMassTransform(TransformAt(position));
  world.addRigidBody(&body, FilterGroup(), FilterMask());
  // Without sleep, a velocity given to a body that has long been at rest still moves it in the
  // next step.
  body.forceActivationState(DISABLE_DEACTIVATION);
}

void SimulatedShape::Leave(btDiscreteDynamicsWorld& world) { world.removeRigidBody(&body); }

void SimulatedShape::ApplyMass() {
  const float mass = IsDynamic() ? driver->mass : 0;
  btVector3 inertia(0, 0, 0);
  // Zero inertia stands for an infinite one in Bullet, so contacts cannot turn a body that may not
  // spin.
  if (IsDynamic() && driver->canSpin) shape->calculateLocalInertia(mass, inertia);
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  body.setLinearFactor({1, 0, 1});
  body.setAngularFactor({0, 1, 0});
  // This follows setMassProps, which marks a body of zero mass as static; the assignment replaces
  // that mark with the kinematic one.
  body.setCollisionFlags((IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT) |
                         (Owner.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
}

bool SimulatedShape::IsDynamic() const { return driver && !driver->isKinematic; }

bool SimulatedShape::CanMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  const auto& first = *static_cast<const btCollisionObject*>(a.m_clientObject);
  const auto& second = *static_cast<const btCollisionObject*>(b.m_clientObject);
  const bool isFirstTrigger = !first.hasContactResponse(), isSecondTrigger = !second.hasContactResponse();
  // One trigger and one solid meet even when neither is dynamic, two triggers do not, and two
  // solids need at least one dynamic body.
  const bool isOverlap = isFirstTrigger != isSecondTrigger;
  const bool isCollision = !isFirstTrigger && !isSecondTrigger &&
                           (!first.isStaticOrKinematicObject() || !second.isStaticOrKinematicObject());
  return (isOverlap || isCollision) && (a.m_collisionFilterGroup & b.m_collisionFilterMask) &&
         (b.m_collisionFilterGroup & a.m_collisionFilterMask);
}

int SimulatedShape::FilterGroup() const { return static_cast<int>(LayerMask::Of(Owner.Object().Layer).Bits); }

int SimulatedShape::FilterMask() const { return static_cast<int>(Owner.collidesWith.Bits); }

void SimulatedShape::NoteFilter() {
  btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
  proxy.m_collisionFilterGroup = FilterGroup();
  proxy.m_collisionFilterMask = FilterMask();
  body.setUserIndex(Owner.Contacted.SubscriberCount() > 0 ? 1 : 0);
}

bool SimulatedShape::Contains(const btVector3& worldPoint) const {
  // The body's origin is the collider's centre, so the inverse transform gives the point in the
  // form that Collider::Contains expects.
  return Owner.Contains(FromBullet(body.getWorldTransform().invXform(worldPoint)));
}

Vec3 SimulatedShape::Position() const {
  const Vec3 objectPosition = Owner.Object().Position();
  return objectPosition == shownPosition ? position : objectPosition;
}

btTransform SimulatedShape::TransformAt(Vec3 objectPosition) const {
  const Quat rotation = Owner.Object().Rotation();
  // The centre turns with the object: an object at (5, 0, 0) with centre (1, 0, 0) and a quarter
  // turn about y has its body at (5, 0, -1).
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                     ToBullet(objectPosition + rotation * Owner.center));
}

void SimulatedShape::FollowObject() {
  const Vec3 objectPosition = Owner.Object().Position();
  // All three change together, so a jump from x = 0 to x = 10 is shown at once and not as a glide
  // through the points between.
  if (objectPosition != shownPosition) previousPosition = position = shownPosition = objectPosition;
}

void SimulatedShape::BeforeStep() {
  NoteFilter();
  FollowObject();
  previousPosition = position;
  const btTransform start = TransformAt(position);
  if (IsDynamic()) {
    body.setLinearVelocity(ToBullet(driver->velocity));
    body.setCenterOfMassTransform(start);
    return;
  }
  // The simulation takes a kinematic body's velocity from the way between these two transforms.
  if (driver) position = std::exchange(driver->moveTarget, std::nullopt).value_or(position);
  body.setInterpolationWorldTransform(start);
  body.setWorldTransform(TransformAt(position));
}

void SimulatedShape::AfterStep(float maxAngularSpeed) {
  if (!driver) return;
  if (!IsDynamic()) {
    driver->velocity = (position - previousPosition) / FixedStep;
    return;
  }
  if (driver->canSpin) {
    const btQuaternion turn = body.getOrientation();
    // The rotation goes to the object first because the position below is worked out with it. Quat
    // takes w first, where btQuaternion takes it last.
    Owner.Object().SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
    body.setAngularVelocity(
        {0, std::clamp(body.getAngularVelocity().y(), -maxAngularSpeed, maxAngularSpeed), 0});
  }
  position = FromBullet(body.getCenterOfMassPosition()) - Owner.Object().Rotation() * Owner.center;
  // Restoring the height keeps rounding in the trip through the centre from adding up to a drift.
  position.y = previousPosition.y;
  driver->velocity = FromBullet(body.getLinearVelocity());
}

void SimulatedShape::Show(float fraction) {
  if (!driver) return;
  // A position set by the game since the last call is taken over here; otherwise the blend would
  // overwrite it.
  FollowObject();
  const Vec3 between = Lerp(previousPosition, position, fraction);
  if (between == shownPosition) return;
  Owner.Object().SetPosition(between);
  // Read back rather than copied from the blend, as any difference from what the object returns
  // would pass for a move by the game.
  shownPosition = Owner.Object().Position();
}

}  // namespace engine
