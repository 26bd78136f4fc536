/*
 * Maps points between world, viewport and screen, and builds the matrices for drawing the same
 * view. Both sides take their extent from `ViewSizeAt`, so a point converted here lands where the
 * projection draws it. While enabled, the camera is listed with the renderer.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float Camera::Aspect() const {
  const Vec2 screen = Platform::Get().ScreenSize();
  return screen.x / screen.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
  const float halfHeight =
      IsOrthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView / 2));
  const float aspect = Aspect();
  // On a screen narrower than `FramedAspect` the view grows until its width is that of the framed
  // shape: 0.5625 on an aspect of 0.45 enlarges both sides by 1.25.
  return Vec2(aspect, 1) * (2 * halfHeight * std::max(1.0f, FramedAspect / aspect));
}

Mat4 Camera::WorldToCameraMatrix() const {
  const Quat inverse = glm::inverse(Object().Rotation());
  // The object's scale is left out, so scaling it does not change the view.
  return ComposeMatrix(inverse * -Object().Position(), inverse, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = ViewSizeAt(1) * 0.5f;
  if (IsOrthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
  // At distance 1 the half height is the tangent of half the angle, so this recovers the angle
  // after any widening for a narrow screen.
  return glm::perspective(2 * std::atan(half.y), Aspect(), NearClip, FarClip);
}

Vec3 Camera::WorldToViewport(Vec3 worldPoint) const {
  const Vec3 local = glm::inverse(Object().Rotation()) * (worldPoint - Object().Position());
  const Vec2 viewSize = ViewSizeAt(local.z);
  // A perspective view has no extent at distance 0, and dividing by it would fail.
  if (viewSize.y == 0) return {Vec2(0.5f), local.z};
  return {Vec2(local) / viewSize + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewportPoint) const {
  const Vec3 local((Vec2(viewportPoint) - 0.5f) * ViewSizeAt(viewportPoint.z), viewportPoint.z);
  return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  return WorldToViewport(worldPoint) * Vec3(Platform::Get().ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  return ViewportToWorld(screenPoint / Vec3(Platform::Get().ScreenSize(), 1));
}

CameraRay Camera::ScreenToRay(Vec2 pixel) const {
  const Vec3 origin = ScreenToWorld({pixel, NearClip});
  // In an orthographic view both points share their sideways offset, so all rays run parallel.
  return {origin, Normalized(ScreenToWorld({pixel, FarClip}) - origin)};
}

void Camera::OnEnable() { Renderer::Get().Cameras.Add(*this); }
void Camera::OnDisable() { Renderer::Get().Cameras.Remove(*this); }

}  // namespace engine
