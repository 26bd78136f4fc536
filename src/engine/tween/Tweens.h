#pragma once

#include <memory>
#include <vector>

#include "engine/base/Module.h"

namespace engine {

class Timeline;

/// Owns the tweens and advances them, in the order they were made.
class Tweens final : public Module<Tweens> {
 public:
  /// Makes room for that many at once; more are still possible.
  void Reserve(int tweenCount, int sequenceCount) { timelines.reserve(tweenCount + sequenceCount); }

  Timeline& Add(std::shared_ptr<Timeline> timeline) { return *timelines.emplace_back(std::move(timeline)); }

  /// Advances every tween by the frame, then frees those that are over.
  void Step();

  /// The tweens that the last step kept, and those made since.
  int Count() const { return static_cast<int>(timelines.size()); }

 private:
  std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace engine
