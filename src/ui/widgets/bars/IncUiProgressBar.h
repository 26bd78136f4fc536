#pragma once

#include "engine/base/Event.h"
#include "ui/widgets/bars/RangedProgressBar.h"

namespace game {

/// A bar that starts over at each whole step of its value, and shows the fraction.
class IncUiProgressBar final : public RangedProgressBar {
 public:
  /// The fraction of `factor` is clamped to the range.
  void UpdateFill(float factor, bool immediately);
  void SetProgressBarFill(float value);
  Image& ProgressImage() const { return ProgressBarImage(); }

  Event<IncUiProgressBar&> OnStepFill;
  Event<IncUiProgressBar&> OnFillEnd;

 private:
  void OnLoaded() override { SetProgressBarFill(MinFill); }
  void OnFrame() override;
};

}  // namespace game
