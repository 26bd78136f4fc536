#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace bench {

/// A collider of the game's world at the start of a physics step, as the game hands it to the simulation.
struct CrowdMember {
  /// The same collider has the same key from step to step.
  const void* Key = nullptr;
  bool IsBox = false;
  /// A capsule's radius and height, or a box's half size.
  engine::Vec3 Size;
  engine::Vec3 Center;
  bool IsTrigger = false;
  int Layer = 0;
  std::uint32_t CollidesWith = 0;
  /// Whether a body moves it; without one the collider stands where its object is.
  bool HasBody = false;
  bool IsKinematic = false;
  bool CanSpin = false;
  float Mass = 0;
  engine::Vec3 Place;
  engine::Quat Rotation;
  /// A dynamic body's velocity, or where a kinematic one goes in this step.
  engine::Vec3 Velocity;
  engine::Vec3 Target;

  bool IsDynamic() const { return HasBody && !IsKinematic; }
};

/// A ray that the game casts after the step, as units look ahead for team mates.
struct CrowdRay {
  engine::Vec3 From;
  engine::Vec3 To;
};

struct CrowdStep {
  std::vector<CrowdMember> Members;
  std::vector<CrowdRay> Rays;
};

/// The physics library alone, on the bodies, filters and rays that the game gave it in some steps, in the
/// same order. Colliders come and go between steps as they did in the game.
class BareCrowd {
 public:
  BareCrowd();
  ~BareCrowd();

  /// Poses the bodies, steps the simulation once and casts the rays.
  void Step(const CrowdStep& step);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace bench
