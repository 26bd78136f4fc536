#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// A ribbon along the path that its object has lately taken, turned to the camera.
class Trail final : public Drawable {
 public:
  STORED_FIELDS_EXTENDING(Drawable, Time, StartWidth, EndWidth, StartColor, EndColor, IsAdditive)

  Trail() : Drawable(DrawQueue::Transparent) {}

  /// Forgets the path so far, as it also does when it stops running.
  void Clear() { points.clear(); }

  void Draw(const RenderView& view, Batcher& batch) override;

  /// For how many seconds a point of the path stays.
  float Time = 0.25f;
  /// The start is at the object.
  float StartWidth = 0.15f;
  float EndWidth = 0;
  Color StartColor;
  Color EndColor = Color::White.WithAlpha(0);
  bool IsAdditive = false;

 private:
  struct Point {
    Vec3 Position;
    float Age = 0;
  };

  void OnDisable() override;
  void OnLateFrame() override;

  /// The oldest first.
  std::vector<Point> points;
};

}  // namespace engine
