#pragma once

#include "engine/base/Event.h"
#include "ui/widgets/bars/RangedProgressBar.h"

namespace game {

/// A bar that moves to the fill it is given.
class UIProgressBar final : public RangedProgressBar {
 public:
  STORED_FIELDS_EXTENDING(RangedProgressBar, isRevertFill)

  /// `factor` is clamped to the range.
  void UpdateFill(float factor, bool immediately);
  void SetProgressBarFill(float value);

  /// An animated fill has arrived; and it has arrived at the maximum.
  Event<UIProgressBar&> OnFillEnd;
  Event<UIProgressBar&> OnFillMaxEnd;
  /// A fill has arrived, animated or not.
  Event<UIProgressBar&> OnFillEndEvent;
  Event<float> OnFillValueChange;

 private:
  void OnLoaded() override { SetProgressBarFill(MinFill); }
  void OnFrame() override;

  /// The image empties as the fill grows.
  bool isRevertFill = false;
};

}  // namespace game
