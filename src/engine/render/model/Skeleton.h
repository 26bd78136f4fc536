#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationController.h"

namespace engine {

class WordReader;

/// What a bone does by itself, over and over, whatever clip plays.
struct BoneMotion {
  /// Reads the values of `option`; false when that is none of a motion's.
  bool ReadOption(std::string_view option, WordReader& words);
  BonePose At(double time) const;

  /// Degrees turned in a period.
  Vec3 Spin;
  /// Degrees, and distance, to either side.
  Vec3 Sway, Bob;
  /// The way that it drifts in a period, while it swells and shrinks away like smoke.
  Vec3 Drift;
  /// How much it grows and shrinks.
  Vec3 Pulse;
  float Period = 2;
  /// The fraction of a period by which it is ahead.
  float Phase = 0;
  bool IsMoving = false;
};

struct Bone {
  std::string Name;
  int Hash = 0;
  /// Comes earlier in the list; -1 for the root.
  int Parent = -1;
  /// In the model's space.
  Vec3 Pivot;
  /// The axes of `Motion`. Clips use those of the model.
  Quat Axes;
  BoneMotion Motion;
};

/// The rigid bones of a model. The first is "Root".
struct Skeleton {
  static constexpr int MaxBones = 48;
  /// For each bone, what takes the model's points from rest to their posed place.
  using Matrices = std::array<Mat4, MaxBones>;

  /// The last bone of that name, or -1.
  int Find(std::string_view name) const;

  /// Without a controller, only the bones' own motions at `time` apply.
  Matrices Pose(const AnimationController* controller, double time) const;
  Matrices Pose(const AnimationClip& clip, float time) const;
  /// The same for one bone, at the cost of its ancestors alone.
  Mat4 PoseOf(int bone, const AnimationController* controller, double time) const;

  std::vector<Bone> Bones{{"Root", AnimationHash("Root")}};
};

}  // namespace engine
