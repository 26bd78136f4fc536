#pragma once

#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

/// A timeline whose loop moves the playheads of other timelines.
class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(const Trackable& owner) : Timeline(owner) { Ease = Ease::Linear; }
  void Renew(const Trackable& owner);
  void Release(Tweens& tweens) override;

  /// Later joins start where the interval starts.
  void AppendInterval(double seconds);
  void Join(Timeline& step) { Insert(joinTime, step); }
  void Insert(double time, Timeline& step);

 private:
  struct Step {
    double Start;
    std::shared_ptr<Timeline> Content;

    double FirstChange() const { return Start + Content->Delay; }
    double End() const { return Start + Content->Duration(); }
  };

  void Show(int loop, double time, const Move& move) override;
  void ShowStart(const Move& move) override;

  void FinishLoop(const Move& move);
  void SweepTo(double time, const Move& move);
  void SweepForwards(const Move& move);
  void SweepBackwards(const Move& move);

  /// In the order in which they first change something.
  std::vector<Step> steps;
  double joinTime = 0;
  int shownLoop = 0;
  double shownTime = BeforeStart;
};

}  // namespace engine
