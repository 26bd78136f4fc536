#include "engine/tween/Tweens.h"

#include "engine/tween/Timeline.h"

namespace engine {

void Tweens::Spare(std::shared_ptr<Timeline> timeline) {
  // A handle or a sequence that still holds it could see it made again under its feet.
  if (!timeline || timeline.use_count() > 1) return;
  timeline->Release(*this);
  Timeline& kept = *timeline;
  SparesOf(typeid(kept)).push_back(std::move(timeline));
}

int Tweens::SpareCount() const {
  int count = 0;
  for (const auto& [kind, kept] : spares) count += static_cast<int>(kept.size());
  return count;
}

std::vector<std::shared_ptr<Timeline>>& Tweens::SparesOf(std::type_index kind) {
  for (auto& [each, kept] : spares) {
    if (each == kind) return kept;
  }
  return spares.emplace_back(kind, std::vector<std::shared_ptr<Timeline>>()).second;
}

void Tweens::Step() {
  const auto isOver = [](const auto& timeline) { return timeline->IsStep() || !timeline->IsAlive(); };
  // Tweens that callbacks make now start with the next frame.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    if (!isOver(timelines[i])) timelines[i]->AdvanceByFrame();
  }
  // Steps are let go of first, so that a sequence that ends finds itself the only holder of its steps.
  std::size_t kept = 0;
  for (auto& timeline : timelines) {
    if (!isOver(timeline)) {
      timelines[kept++] = std::move(timeline);
    } else if (!timeline->IsStep()) {
      ended.push_back(std::move(timeline));
    }
  }
  timelines.resize(kept);
  for (auto& timeline : ended) Spare(std::move(timeline));
  ended.clear();
}

}  // namespace engine
