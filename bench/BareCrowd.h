#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace bench {

/// A unit's body at the start of a physics step.
struct CrowdMember {
  engine::Vec3 Place;
  engine::Vec3 Velocity;
  engine::Vec3 Facing;
  float Mass = 0;
  float Radius = 0;
  float Height = 0;
};

/// The same members in the same order, step after step.
using CrowdRecording = std::vector<std::vector<CrowdMember>>;

/// What the physics library alone needs for one step of that crowd and one short ray ahead of each member, in
/// seconds: the least of `repeats` passes.
double BareStepTime(const CrowdRecording& steps, int repeats);

}  // namespace bench
