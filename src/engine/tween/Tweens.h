#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Module.h"
#include "engine/base/Ref.h"

namespace engine {

class Timeline;

/// Owns the tweens and advances them, in the order they were made. Those that are over are kept as spares
/// and made again in place, so that once as many have run at once as a game needs, tweens allocate nothing.
class Tweens final : public Module<Tweens> {
 public:
  /// Makes room for that many at once; more are still possible.
  void Reserve(int tweenCount, int sequenceCount) { timelines.reserve(tweenCount + sequenceCount); }

  Timeline& Add(std::shared_ptr<Timeline> timeline) { return *timelines.emplace_back(std::move(timeline)); }

  /// A new timeline of the kind, made from a spare one where there is one.
  template <class Kind, class... Args>
  Kind& Make(const Trackable& owner, Args&&... args) {
    std::vector<std::shared_ptr<Timeline>>& spares = SparesOf(typeid(Kind));
    if (spares.empty())
      return static_cast<Kind&>(Add(std::make_shared<Kind>(owner, std::forward<Args>(args)...)));
    auto& made = static_cast<Kind&>(Add(std::move(spares.back())));
    spares.pop_back();
    made.Renew(owner, std::forward<Args>(args)...);
    return made;
  }

  /// Keeps a timeline that is over for a later `Make`, unless something else still holds it.
  void Spare(std::shared_ptr<Timeline> timeline);

  /// Advances every tween by the frame, then frees those that are over.
  void Step();

  /// The tweens that the last step kept, and those made since.
  int Count() const { return static_cast<int>(timelines.size()); }
  /// The timelines kept for reuse.
  int SpareCount() const;

 private:
  std::vector<std::shared_ptr<Timeline>>& SparesOf(std::type_index kind);

  std::vector<std::shared_ptr<Timeline>> timelines;
  /// Those that the last step found over, kept only for its length.
  std::vector<std::shared_ptr<Timeline>> ended;
  /// By kind, in the order kinds were first spared.
  std::vector<std::pair<std::type_index, std::vector<std::shared_ptr<Timeline>>>> spares;
};

}  // namespace engine
