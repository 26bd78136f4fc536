/*
 * Keeps a simulated shape in step with the collider's settings and turns touches into enter, stay
 * and exit reports. The shape is made at the first enabling, then enters and leaves the world with
 * the collider. `NoteTouch` marks the contacts that still hold, and `ReportContacts` reports them,
 * drops those that ended and clears the marks for the next round.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/Physics.h"
#include "engine/physics/SimulatedShape.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::FreeSimulated::operator()(SimulatedShape* shape) const { Physics::Get().FreeShape(*shape); }

void Collider::SetCenter(Vec3 offset) {
  if (std::exchange(center, offset) != offset) Rebuild();
}

void Collider::OnEnable() {
  if (!simulated) simulated.reset(&Physics::Get().MakeShape(*this));
  simulated->Enter(*Physics::Get().world);
  Physics::Get().colliders.Add(*this);
}

void Collider::OnDisable() {
  Physics::Get().colliders.Remove(*this);
  simulated->Leave(*Physics::Get().world);
  contacts.clear();
}

// The shape is out of the world while it is reshaped. Before the first enabling there is none, and
// only the setting changes.
void Collider::Rebuild() {
  if (IsRunning()) simulated->Leave(*Physics::Get().world);
  if (simulated) simulated->Reshape();
  if (IsRunning()) simulated->Enter(*Physics::Get().world);
}

void Collider::NoteTouch(Collider& other) {
  if (Contacted.SubscriberCount() == 0) return;
  // A pooled object that has been switched off and on again is a new acquaintance.
  const Ticket otherRun = other.WhileRunning().Life();
  const auto known = std::ranges::find(contacts, otherRun, &Contact::OtherRun);
  if (known == contacts.end()) {
    contacts.push_back({other, otherRun});
  } else {
    known->IsStillTouching = true;
  }
}

void Collider::ReportContacts() {
  // By index, since a handler may switch this collider off, which empties the list.
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    // Copied, because a handler that empties the list would destroy the element still in use.
    const Contact contact = contacts[i];
    if (!contact.OtherRun.IsValid()) continue;
    using enum ContactReport;
    const bool isOverlap = isTrigger || contact.Other->isTrigger;
    ContactReport report = isOverlap ? TriggerStay : CollisionStay;
    if (contact.IsNew) report = isOverlap ? TriggerEnter : CollisionEnter;
    // Tested last, so that an ended touch overrides stay and enter.
    if (!contact.IsStillTouching) report = isOverlap ? TriggerExit : CollisionExit;
    Contacted.Raise(report, *contact.Other);
  }
  std::erase_if(contacts, [](const Contact& contact) { return !contact.IsStillTouching; });
  // A contact that `NoteTouch` does not mark again before the next call is then reported as an
  // exit.
  for (Contact& contact : contacts) contact.IsNew = contact.IsStillTouching = false;
}

void CapsuleCollider::SetRadius(float newRadius) {
  if (std::exchange(radius, newRadius) != newRadius) Rebuild();
}

void CapsuleCollider::SetHeight(float newHeight) {
  if (std::exchange(height, newHeight) != newHeight) Rebuild();
}

btCollisionShape& CapsuleCollider::CreateShape(ShapeRoom& room) const {
  if (HalfShaft() == 0) return room.Hold<btSphereShape>(radius);
  // Bullet takes the distance between the centres of the caps, so the radius is not part of it.
  return room.Hold<btCapsuleShape>(radius, 2 * HalfShaft());
}

bool CapsuleCollider::Contains(Vec3 point) const {
  // Measures from the nearest point of the shaft. With half a shaft of 1 and radius 0.5, a point
  // on the axis at 1.4 becomes 0.4 and is inside, while 1.6 becomes 0.6 and is not.
  point.y -= std::clamp(point.y, -HalfShaft(), HalfShaft());
  return SqrLength(point) <= radius * radius;
}

btCollisionShape& BoxCollider::CreateShape(ShapeRoom& room) const {
  return room.Hold<btBoxShape>(ToBullet(Extents()));
}

bool BoxCollider::Contains(Vec3 point) const {
  return glm::all(glm::lessThanEqual(glm::abs(point), Extents()));
}

}  // namespace engine
