#include "engine/tween/Tweens.h"

#include "engine/tween/Timeline.h"

namespace engine {

void Tweens::Step() {
  const auto isOver = [](const auto& timeline) { return timeline->IsStep() || !timeline->IsAlive(); };
  // Tweens that callbacks make now start with the next frame.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    if (!isOver(timelines[i])) timelines[i]->AdvanceByFrame();
  }
  std::erase_if(timelines, isOver);
}

}  // namespace engine
