#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// Lets the simulation move its object, which needs a collider. Bodies glide on the level: they keep their
/// height, have no friction and push each other according to their masses. The object is shown between the
/// body's last two positions; setting the object's position puts the body there.
class PhysicsBody final : public Component {
 public:
  STORED_FIELDS(mass, isKinematic, canSpin)

  float Mass() const { return mass; }
  void SetMass(float newMass);

  /// Nothing pushes a kinematic body; it goes where `MovePosition` or its object says.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool isNowKinematic);

  bool CanSpin() const { return canSpin; }

  /// As last set, or as the last step left it.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 newVelocity) { velocity = newVelocity; }

  /// The object's position as of the last step, which is slightly ahead of where it is shown.
  Vec3 Position() const;

  /// Moves a kinematic body there in the next step, pushing aside what is in the way.
  void MovePosition(Vec3 position) { moveTarget = position; }

 private:
  friend struct SimulatedShape;

  void OnLoaded() override;
  void OnDisable() override;
  void OnDestroy() override;

  float mass = 1;
  bool isKinematic = false;
  /// Whether contacts turn the body about the vertical; otherwise the object's rotation is the game's to set.
  bool canSpin = false;

  Vec3 velocity;
  std::optional<Vec3> moveTarget;
  Ref<Collider> collider;
};

}  // namespace engine
