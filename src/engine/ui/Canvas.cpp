/*
 * Places a canvas in its tree and on the screen. `Influence` hands the sorting order, clip and
 * root down to the subtree, and `Refresh`, run on load, on enabling and at each layout update,
 * fits a root screen canvas through `FitToScreen`. Fitting and the conversions between screen and
 * world share `FindCamera`; when it finds none, a screen canvas uses pixels as its world units.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/UiRect.h"

namespace engine {

const Canvas* Canvas::Outer() const {
  return Object().Parent() ? Object().Parent()->FindInParents<Canvas>() : nullptr;
}

bool Canvas::IsDrawnApart() const {
  const Canvas* outer = Outer();
  return !outer || OverrideSorting || outer->Object().Layer != Object().Layer;
}

const Camera* Canvas::FindCamera() const {
  const engine::Camera* found = Camera.Get();
  Renderer::Get().Cameras.ForEach([&](const engine::Camera& camera) {
    if (!found && camera.Layers.Contains(Object().Layer)) found = &camera;
  });
  return found;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const engine::Camera* camera = FindCamera();
  return camera ? camera->WorldToScreen(point) : point;
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 pixel) const {
  const engine::Camera* camera = FindCamera();
  if (!camera) return Mode == CanvasMode::Screen ? std::optional(Vec3(pixel, 0)) : std::nullopt;
  const CameraRay ray = camera->ScreenToRay(pixel);
  const Vec3 normal = Object().Forward();
  // Meets the ray with the canvas's plane. A ray along the plane divides by zero, giving infinity
  // or NaN, and a negative distance lies behind the ray's origin; both count as no point.
  const float distance = glm::dot(Object().Position() - ray.Origin, normal) / glm::dot(ray.Direction, normal);
  if (!std::isfinite(distance) || distance < 0) return std::nullopt;
  return ray.Origin + ray.Direction * distance;
}

void Canvas::Influence(UiState& state) const {
  // `Root` is still empty only at the outermost canvas, so this test has to come before `Root` is
  // set below.
  if (!state.Root || OverrideSorting) {
    state.SortingOrder = SortingOrder;
    state.Clip = UiState().Clip;
  }
  if (!state.Root) state.Root = this;
  state.IgnoresInputSwitch |= IgnoresInputSwitch;
}

void Canvas::OnLoaded() {
  UiElement::OnLoaded();
  Refresh();
}

void Canvas::OnEnable() {
  Canvases::Get().canvases.Add(*this);
  if (!renderer) renderer = Object().AddComponent<CanvasRenderer>();
  renderer->SetEnabled(true);
  Refresh();
}

void Canvas::OnDisable() {
  Canvases::Get().canvases.Remove(*this);
  renderer->SetEnabled(false);
}

void Canvas::Refresh() {
  if (renderer) renderer->SortingOrder = SortingOrder;
  if (Mode == CanvasMode::World) return;
  if (IsRoot()) {
    FitToScreen();
  } else if (renderer && !OverrideSorting) {
    // An inner canvas takes over the order it inherits, its own being ignored.
    renderer->SortingOrder = Canvases::StateOf(Object()).SortingOrder;
  }
}

float Canvas::PixelsPerUnit() {
  const Vec2 screen = glm::max(Platform::Get().ScreenSize(), 1);
  // The smaller ratio keeps the whole reference size visible: 1080 x 2400 pixels give min(1, 1.25)
  // = 1, and so a canvas of 1080 x 2400 units.
  return std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
}

void Canvas::FitToScreen() {
  const Vec2 screen = glm::max(Platform::Get().ScreenSize(), 1);
  const float pixelsPerUnit = PixelsPerUnit();
  const Vec2 size = screen / pixelsPerUnit;
  if (size != Rectangle().Size()) Rectangle().SetSize(size);

  Vec3 position(screen / 2.0f, 0);
  Quat rotation;
  Vec3 scale(pixelsPerUnit);
  if (const engine::Camera* camera = FindCamera()) {
    const float distance = (camera->NearClip + camera->FarClip) / 2;
    position = camera->Object().Position() + camera->Object().Forward() * distance;
    rotation = camera->Object().Rotation();
    // Makes the canvas's height in units fill the view's height at that distance.
    scale = Vec3(camera->ViewSizeAt(distance).y / size.y);
  }

  // Setting even an unchanged pose would have the whole tree compute its matrices again.
  SceneObject& object = Object();
  if (object.Position() != position) object.SetPosition(position);
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

}  // namespace engine
