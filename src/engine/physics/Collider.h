#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class btCollisionShape;

namespace engine {

class PhysicsBody;
struct SimulatedShape;

/// Room for a collider's shape in the simulation, kept beside its body so that a step reads both together.
struct ShapeRoom {
  template <class Shape, class... Args>
  Shape& Hold(Args... args) {
    // For a shape as aligned as the room, the check takes the comparison of alignments for a redundant one.
    // NOLINTNEXTLINE(misc-redundant-expression)
    static_assert(sizeof(Shape) <= sizeof(Bytes) && alignof(Shape) <= alignof(ShapeRoom));
    return *new (Bytes) Shape(args...);
  }

  alignas(16) std::byte Bytes[80];
};

enum class ContactReport {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit
};

/// Gives its object a shape that rays hit and bodies bump into. It follows the object, unless the object has
/// a `PhysicsBody`, which then moves both. Sizes are in world units, whatever the object's scale.
class Collider : public Component {
 public:
  STORED_FIELDS(center, isTrigger, collidesWith)

  ~Collider() override;

  /// Raised after a physics step with the other collider. A collider that stops running ends its contacts
  /// without an exit report.
  Event<ContactReport, Collider&> Contacted;

  /// A trigger blocks nothing; it reports the solid colliders that it overlaps, and they report it.
  bool IsTrigger() const { return isTrigger; }
  LayerMask CollidesWith() const { return collidesWith; }

  Vec3 Center() const { return center; }
  void SetCenter(Vec3 offset);

  /// Half the size of the box around the shape, along the object's own axes.
  virtual Vec3 Extents() const = 0;

 protected:
  Collider();
  void OnEnable() override;
  void OnDisable() override;

  /// Makes the simulation take up a changed shape or body.
  void Rebuild();

 private:
  friend class Physics;
  friend class PhysicsBody;
  friend struct SimulatedShape;

  struct Contact {
    Ref<Collider> Other;
    Ticket OtherRun;
    bool IsNew = true;
    bool IsStillTouching = true;
  };

  virtual btCollisionShape& CreateShape(ShapeRoom& room) const = 0;
  /// `point` is relative to the centre, along the object's own axes.
  virtual bool Contains(Vec3 point) const = 0;

  void NoteTouch(Collider& other);
  void ReportContacts();

  Vec3 center;
  bool isTrigger = false;
  /// Two colliders meet only when each lists the other's layer.
  LayerMask collidesWith;

  /// Gives the twin's slot back to the simulation, which keeps all twins side by side.
  struct FreeSimulated {
    void operator()(SimulatedShape* shape) const;
  };

  std::unique_ptr<SimulatedShape, FreeSimulated> simulated;
  std::vector<Contact> contacts;
};

/// An upright capsule; one no higher than it is wide is a sphere.
class CapsuleCollider final : public Collider {
 public:
  STORED_FIELDS_EXTENDING(Collider, radius, height)

  float Radius() const { return radius; }
  float Height() const { return height; }
  void SetRadius(float newRadius);
  void SetHeight(float newHeight);

  Vec3 Extents() const override { return {radius, HalfShaft() + radius, radius}; }

 private:
  btCollisionShape& CreateShape(ShapeRoom& room) const override;
  bool Contains(Vec3 point) const override;
  float HalfShaft() const { return std::max(height / 2 - radius, 0.0f); }

  float radius = 0.5f;
  float height = 0;
};

class BoxCollider final : public Collider {
 public:
  STORED_FIELDS_EXTENDING(Collider, size)

  Vec3 Extents() const override { return size / 2.0f; }

 private:
  btCollisionShape& CreateShape(ShapeRoom& room) const override;
  bool Contains(Vec3 point) const override;

  Vec3 size{1};
};

}  // namespace engine
