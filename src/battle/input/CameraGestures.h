#pragma once

#include "battle/input/PlayerInput.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace game {

class InputData;

/// Pans and zooms a camera by touch, within the limits of `InputData`.
class CameraGestures {
 public:
  CameraGestures(const InputData& data, Camera& camera) : data(data), camera(camera) {}

  /// One finger, which is off the interface, has come to `pixel`.
  void Pan(PlayerInput& input, Vec2 pixel);
  /// No finger is down.
  void Glide(PlayerInput& input);
  void Pinch(const Touch& first, const Touch& second);

 private:
  /// The nearest place within the edges, widened by `margin`.
  Vec3 ClampToEdges(Vec3 position, float margin = 0) const;

  const InputData& data;
  Camera& camera;
};

}  // namespace game
