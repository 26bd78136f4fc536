/*
 * Evaluation interpolates between the first key later than the time and its predecessor, so of
 * keys at the same time the last one counts.
 */
#include "engine/base/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  const auto next = std::ranges::find_if(Keys, [time](Vec2 key) { return key.x > time; });
  if (next == Keys.begin()) return Keys.front().y;
  if (next == Keys.end()) return Keys.back().y;
  const Vec2 previous = *(next - 1);
  return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, time));
}

}  // namespace engine
