/*
 * Records the positions of its object and draws them as a ribbon of quads. OnLateFrame ages the
 * points, drops the expired ones and adds the newest at the end; Draw reads them in that order,
 * with the width and colour of each following from its age.
 */
#include "engine/render/Trail.h"

#include "engine/base/Clock.h"
#include "engine/render/Batcher.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float MinSegmentLength = 0.02f;

}  // namespace

void Trail::Draw(const RenderView& view, Batcher& batch) {
  const Vec3 forward = view.Rotation * AxisForward;
  const auto edgesAt = [&](std::size_t i) {
    // The direction between the two neighbours, with the point itself standing in for the missing
    // one at either end.
    const Vec3 along =
        points[std::min(i + 1, points.size() - 1)].Position - points[i == 0 ? 0 : i - 1].Position;
    const float share = InverseLerp(0, Time, points[i].Age);
    const Vec3 side = Normalized(glm::cross(along, forward)) * (Lerp(StartWidth, EndWidth, share) / 2);
    const Color color = Lerp(StartColor, EndColor, share);
    // A line across the disc gives the ribbon soft sides.
    return std::pair(BatchVertex{points[i].Position - side, {0.5f, 0.1f}, color},
                     BatchVertex{points[i].Position + side, {0.5f, 0.9f}, color});
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto [olderLeft, olderRight] = edgesAt(i - 1);
    const auto [left, right] = edgesAt(i);
    batch.AddFan(&batch.SoftDisc(), std::array{olderLeft, olderRight, right, left},
                 Paint::AdditiveIf(IsAdditive));
  }
}

void Trail::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

void Trail::OnLateFrame() {
  for (Point& point : points) point.Age += FrameTime();
  std::erase_if(points, [this](const Point& point) { return point.Age > Time; });
  const Vec3 position = Object().Position();
  // Shorter steps add nothing, so an object at rest gets a new point only once its old ones have
  // expired.
  if (points.empty() || glm::distance(position, points.back().Position) >= MinSegmentLength) {
    points.push_back({position});
  }
}

}  // namespace engine
