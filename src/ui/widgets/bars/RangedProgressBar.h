#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "ui/widgets/bars/FillMotion.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// Base of the bars whose image fills between `MinFill` and `MaxFill`, which takes `FillTime` seconds.
class RangedProgressBar : public Component {
 public:
  template <class Visitor>
  void VisitFields(Visitor& visitor) {
    VisitEach(visitor, "progressBar, fillTime, minFill, maxFill", progressBar, FillTime, MinFill, MaxFill);
  }

  float ProgressBarFill() const { return currentFill; }
  /// The fill as a share of the range.
  float ActualFill() const { return (currentFill - MinFill) / (MaxFill - MinFill); }
  float FillSpeed() const {
    constexpr float Least = 0.01f;
    return FillTime > 0 ? std::max((MaxFill - MinFill) / FillTime, Least) : Least;
  }
  bool IsFilling() const { return motion.IsFilling(); }
  /// Whether the bar was already at the last target it was given, or has since become full.
  bool IsFill() const { return isFill; }
  Image& ProgressBarImage() const { return *progressBar; }

  float FillTime = 1;
  float MinFill = 0.1f;
  float MaxFill = 0.9f;

 protected:
  void StartFilling(float target) {
    motion.Start(currentFill, target);
    isFill = !motion.IsFilling();
  }

  Ref<Image> progressBar;
  FillMotion motion;
  float currentFill = 0;
  bool isFill = false;
};

}  // namespace game
