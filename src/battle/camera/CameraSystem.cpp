/*
 * Brings the camera to the poses stored in `CameraData`, either in one go or by a step each frame.
 * A request for a glide writes its type into `CurrentSnapshotType`, and `Run` keeps stepping
 * towards that pose until position, rotation and zoom are all within `Tolerance`, when the type
 * returns to `None`. An immediate request sets the whole pose and clears the type, which also ends
 * a glide under way.
 */
#include "battle/camera/CameraSystem.h"

#include "battle/camera/CameraData.h"
#include "battle/camera/MainCamera.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

/// In world units for the position, in degrees for the rest.
constexpr float Tolerance = 0.01f;

/// One step of a critically damped spring, which never passes its target.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
  // The floor keeps the division finite when the smoothing time is zero.
  const float omega = 2 / std::max(smoothTime, 0.0001f);
  const float x = omega * seconds;
  // Approximates exp(-x) with a polynomial. For x of zero or more it stays above 0 and at most 1,
  // so even a very long frame can't make the step blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 offset = current - target;
  const Vec3 push = (velocity + omega * offset) * seconds;
  const Vec3 nextOffset = (offset + push) * decay;
  // A negative dot product means that the step came out on the far side of the target. The result
  // is then the target itself, with no velocity left to swing back.
  const bool isPast = glm::dot(offset, nextOffset) < 0;
  velocity = isPast ? Vec3() : (velocity - omega * push) * decay;
  return isPast ? target : target + nextOffset;
}

float DegreesBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const float cosine = std::abs(glm::dot(a, b));
  // Rounding can push the cosine above 1, where `acos` gives NaN. The cut-off makes angles below
  // about 0.16 degrees count as zero.
  return cosine > 0.999999f ? 0 : glm::degrees(2 * std::acos(cosine));
}

}  // namespace

void CameraSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  ApplySnapshotImmediately(GetComponent<CameraSettings>(cameras->First()), CameraSnapshotType::Default);
}

void CameraSystem::Run(EcsSystems&) {
  if (cameras->IsEmpty()) return;
  auto& settings = GetComponent<CameraSettings>(cameras->First());
  if (!settings.CameraTransform) return;

  if (settings.CurrentSnapshotType != CameraSnapshotType::None) ApplySnapshotSmoothly(settings);
  for (int entity : *snapshotRequests) {
    const auto& request = GetComponent<ChangeCameraSnapshotRequest>(entity);
    if (request.IsImmediately) {
      ApplySnapshotImmediately(settings, request.SnapshotType);
    } else {
      settings.CurrentSnapshotType = request.SnapshotType;
      ApplySnapshotSmoothly(settings);
    }
    Dispose(entity);
  }
}

void CameraSystem::ApplySnapshotImmediately(CameraSettings& settings, CameraSnapshotType type) {
  const CameraSnapshotData& snapshot = Shared<CameraData>::Get()[type];
  settings.CameraTransform->SetPosition(snapshot.Position);
  settings.CameraTransform->SetRotation(FromEuler(snapshot.Rotation));
  UpdateZoom(*settings.Camera, snapshot.FieldOfView);
  settings.CurrentSnapshotType = CameraSnapshotType::None;
}

void CameraSystem::ApplySnapshotSmoothly(CameraSettings& settings) {
  const CameraSnapshotData& snapshot = Shared<CameraData>::Get()[settings.CurrentSnapshotType];
  SceneObject& transform = *settings.CameraTransform;
  // The clamp makes a long frame land on the target instead of passing it. A rate of 2 and a frame
  // of 0.02 seconds cover 0.04 of what is left.
  const float share = Clamp01(FrameTime() * snapshot.SmothTime);

  transform.SetPosition(SmoothDamp(transform.Position(), snapshot.Position, settings.Velocity,
                                   snapshot.SmothTime, FrameTime()));
  transform.SetRotation(glm::slerp(transform.Rotation(), FromEuler(snapshot.Rotation), share));
  UpdateZoom(*settings.Camera, Lerp(GetZoom(*settings.Camera), snapshot.FieldOfView, share));
  if (IsReachedTarget(settings, snapshot)) settings.CurrentSnapshotType = CameraSnapshotType::None;
}

bool CameraSystem::IsReachedTarget(const CameraSettings& settings, const CameraSnapshotData& target) {
  return glm::distance(settings.CameraTransform->Position(), target.Position) <= Tolerance &&
         DegreesBetween(settings.CameraTransform->Rotation(), FromEuler(target.Rotation)) <= Tolerance &&
         std::abs(GetZoom(*settings.Camera) - target.FieldOfView) <= Tolerance;
}

}  // namespace game
