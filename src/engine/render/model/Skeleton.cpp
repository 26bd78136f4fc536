/*
 * Works out where the bones of a model take its points. For each bone, the pose from a clip or
 * controller is joined with the bone's own repeating motion, both about its pivot, and the
 * parent's matrix is put in front. The results apply to points at rest in the model's space.
 */
#include "engine/render/model/Skeleton.h"

#include <numbers>

#include "engine/render/model/ModelScript.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Mat4 AboutPivot(const Bone& bone, const BonePose& pose) {
  Mat4 matrix = ComposeMatrix(bone.Pivot + pose.Position, pose.Rotation, pose.Scale);
  // Makes rotation and scale leave the pivot in place. With a pivot at y = 2 and a scale of 2, the
  // shift becomes 2 - 4 = -2, and the pivot lands on 2 * 2 - 2 = 2 again.
  matrix[3] -= matrix * Vec4(bone.Pivot, 0);
  return matrix;
}

Mat4 LocalMatrix(const Bone& bone, const BonePose& pose, double time) {
  if (!bone.Motion.IsMoving) return AboutPivot(bone, pose);
  const BonePose own = bone.Motion.At(time);
  // Turning into the bone's axes and back makes the motion's rotation act about those axes.
  const BonePose turned{bone.Axes * own.Position, bone.Axes * own.Rotation * glm::inverse(bone.Axes),
                        own.Scale};
  return AboutPivot(bone, pose) * AboutPivot(bone, turned);
}

BonePose Sample(const Bone& bone, const AnimationController* controller) {
  BonePose pose;
  if (controller) controller->SampleBones(std::span(&bone.Hash, 1), std::span(&pose, 1));
  return pose;
}

template <class Sampler>
Skeleton::Matrices PoseAll(const std::vector<Bone>& bones, double time, Sampler sample) {
  Skeleton::Matrices matrices;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Mat4 local = LocalMatrix(bones[i], sample(bones[i]), time);
    // The parent's matrix has to be complete by now, which is why parents come earlier in the
    // list.
    matrices[i] = bones[i].Parent < 0 ? local : matrices[bones[i].Parent] * local;
  }
  return matrices;
}

}  // namespace

bool BoneMotion::ReadOption(std::string_view option, WordReader& words) {
  static const std::map<std::string_view, Vec3 BoneMotion::*> amounts{{"spin", &BoneMotion::Spin},
                                                                      {"sway", &BoneMotion::Sway},
                                                                      {"bob", &BoneMotion::Bob},
                                                                      {"drift", &BoneMotion::Drift},
                                                                      {"pulse", &BoneMotion::Pulse}};
  if (const auto amount = amounts.find(option); amount != amounts.end()) {
    this->*amount->second = words.Triple();
    // Only an amount sets a bone moving; a period or phase alone leaves it still.
    IsMoving = true;
  } else if (option == "period") {
    Period = words.Number();
    // BoneMotion::At divides by the period.
    if (Period <= 0) words.Fail("a period must be above 0");
  } else if (option == "phase") {
    Phase = words.Number();
  } else {
    return false;
  }
  return true;
}

BonePose BoneMotion::At(double time) const {
  // The whole periods are dropped before the cast to float, so motion stays smooth late in a long
  // game. Time 5, period 2 and phase 0.25 give 2.75, so 0.75.
  const float along = static_cast<float>(glm::fract(time / Period + Phase));
  const float wave = std::sin(2 * Pi * along);
  // A drifting bone has no size at either end of its period, which hides its jump back to the
  // start.
  const float swell = Drift == Vec3() ? 1 : std::sin(Pi * along);
  return {Bob * wave + Drift * along, FromEuler(Spin * along + Sway * wave), (1.0f + Pulse * wave) * swell};
}

int Skeleton::Find(std::string_view name) const {
  int index = std::ssize(Bones) - 1;
  while (index >= 0 && Bones[index].Name != name) --index;
  return index;
}

Skeleton::Matrices Skeleton::Pose(const AnimationController* controller, double time) const {
  return PoseAll(Bones, time, [&](const Bone& bone) { return Sample(bone, controller); });
}

Skeleton::Matrices Skeleton::Pose(const AnimationClip& clip, float time) const {
  return PoseAll(Bones, time, [&](const Bone& bone) { return SampleBone(clip, time, bone.Hash); });
}

// Climbs to the root through the parents, and gives what Pose would hold for this bone.
Mat4 Skeleton::PoseOf(int bone, const AnimationController* controller, double time) const {
  const Bone& own = Bones[bone];
  const Mat4 local = LocalMatrix(own, Sample(own, controller), time);
  return own.Parent < 0 ? local : PoseOf(own.Parent, controller, time) * local;
}

}  // namespace engine
