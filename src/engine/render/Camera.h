#pragma once

#include <optional>

#include "engine/render/RenderView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

struct CameraRay {
  Vec3 Origin;
  /// Of length 1.
  Vec3 Direction;
};

/// Draws the whole screen, looking along its object's +z.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels from the same
/// corner. The z of both is the distance in front of the camera, in world units.
class Camera final : public Component {
 public:
  STORED_FIELDS(IsOrthographic, FieldOfView, OrthographicSize, FramedAspect, NearClip, FarClip, Layers, Depth,
                Background)

  /// The screen's width over its height.
  float Aspect() const;
  /// The width and height of what is seen at that distance, in world units.
  Vec2 ViewSizeAt(float distance) const;

  Mat4 WorldToCameraMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToViewport(Vec3 worldPoint) const;
  Vec3 ViewportToWorld(Vec3 viewportPoint) const;
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  /// Starts on the near plane.
  CameraRay ScreenToRay(Vec2 pixel) const;

  bool IsOrthographic = false;
  /// The vertical angle.
  float FieldOfView = 60;
  /// Half the height of an orthographic view.
  float OrthographicSize = 5;
  /// The screen shape for which the two figures above are meant. What is seen at that shape stays in sight at
  /// any other: a wider screen shows more at the sides, a narrower one more above and below.
  float FramedAspect = 9.0f / 16;
  float NearClip = 0.3f;
  float FarClip = 300;
  LayerMask Layers;
  /// A camera of greater depth draws later, over the others.
  float Depth = 0;
  /// What the screen is cleared to first. With none, the earlier cameras' picture stays.
  std::optional<Color> Background;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
