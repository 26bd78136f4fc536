/*
 * Each frame adds its scaled, capped time to a debt, which repeated `TakeFixedStep` calls pay off,
 * carrying the remainder over.
 */
#include "engine/base/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float realSeconds) {
  unscaledFrameTime = realSeconds;
  frameTime = std::min(realSeconds * TimeScale, MaxFrameTime);
  realTime += unscaledFrameTime;
  gameTime += frameTime;
  owedTime += frameTime;
  ++frameCount;
}

bool Clock::TakeFixedStep() {
  if (owedTime < FixedStep) return false;
  owedTime -= FixedStep;
  return true;
}

}  // namespace engine
