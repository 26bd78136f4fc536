/*
 * Turns finger movement into camera movement. Pan drags the camera and leaves a velocity in
 * `PlayerInput`; Glide spends that velocity over the following frames, once no finger is down.
 * Pinch changes only the field of view.
 */
#include "battle/input/CameraGestures.h"

#include "battle/camera/MainCamera.h"
#include "battle/input/InputData.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

/// What a glide keeps of its speed in each frame beyond the edges, and how far beyond them it stops.
constexpr float EdgeDampening = 0.25f;
constexpr float EdgeSlack = 0.1f;

}  // namespace

void CameraGestures::Pan(PlayerInput& input, Vec2 pixel) {
  input.CurrentTouchPosition = Vec3(pixel, 0);
  if (!input.LastTouchPosition) return;

  const bool isPanning = input.Mode == PlayerInputMode::MovingCamera;
  const float zoomShare = InverseLerp(data.MinFieldOfView, data.MaxFieldOfView, GetZoom(camera));
  // With limits of 20 and 30, a zoom of 25 gives a share of 0.5, and distances of 30 and 10 then
  // ask for 20 pixels. A pan under way needs no more than some movement.
  const float threshold =
      isPanning ? 0 : Lerp(data.StartZoomInDistance, data.StartZoomOutDistance, zoomShare);
  const Vec3 travel = *input.CurrentTouchPosition - *input.LastTouchPosition;
  if (glm::length(travel) <= threshold) return;

  // The frame that crosses the threshold only starts the pan.
  const float scale = isPanning ? data.DragSpeed * (1 + zoomShare) / Platform::Get().ScreenSize().y : 0;
  SceneObject& transform = camera.Object();
  // Only the camera's yaw turns the travel, which keeps the move level, and the minus signs make
  // the ground follow the finger.
  const Vec3 move =
      AngleAxis(ToEuler(transform.Rotation()).y, AxisUp) * Vec3(-travel.x, 0, -travel.y) * scale;
  transform.SetPosition(ClampToEdges(transform.Position() + move));

  // A frame of zero length would divide by zero. Moving from zero towards the velocity caps its
  // length but keeps its direction.
  if (FrameTime() > 0) input.InertiaVelocity = MoveTowards({}, move / FrameTime(), data.MaxInertiaSpeed);
  // Left unchanged below the threshold, so that slow travel adds up until it crosses.
  input.LastTouchPosition = input.CurrentTouchPosition;
  input.Mode = PlayerInputMode::MovingCamera;
}

void CameraGestures::Glide(PlayerInput& input) {
  Vec3& velocity = input.InertiaVelocity;
  if (velocity == Vec3()) return;

  velocity *= 1 - data.InertiaDampening * FrameTime();
  const Vec3 next = camera.Object().Position() + velocity * FrameTime();
  // The next position is already worked out, so this slows the frames after this one.
  if (ClampToEdges(next, data.EdgeDampeningSize) != next) velocity *= EdgeDampening;

  // Within the slack the glide goes on; past it, the camera stops and returns to the edge itself.
  const bool isInside = ClampToEdges(next, EdgeSlack) == next;
  if (!isInside) velocity = {};
  camera.Object().SetPosition(isInside ? next : ClampToEdges(next));
}

void CameraGestures::Pinch(const Touch& first, const Touch& second) {
  // Taking off the deltas gives last frame's distance. Fingers that spread from 200 to 210 pixels
  // at a speed of 0.5 narrow the view by 5 degrees.
  const float before = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
  const float now = glm::distance(first.Position, second.Position);
  const float zoom = GetZoom(camera) + (before - now) * data.ZoomSpeed;
  UpdateZoom(camera, std::clamp(zoom, data.MinFieldOfView, data.MaxFieldOfView));
}

Vec3 CameraGestures::ClampToEdges(Vec3 position, float margin) const {
  const Vec3 clamped = glm::clamp(position, data.MinEdgePosition - margin, data.MaxEdgePosition + margin);
  // The height passes through unclamped.
  return {clamped.x, position.y, clamped.z};
}

}  // namespace game
