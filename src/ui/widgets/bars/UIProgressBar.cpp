/*
 * Clamps a target to the range, then either jumps to it or steps there frame by frame; both ways
 * draw through SetProgressBarFill, which reports the value.
 */
#include "ui/widgets/bars/UIProgressBar.h"

#include "engine/base/Clock.h"
#include "engine/ui/Image.h"

namespace game {

void UIProgressBar::SetProgressBarFill(float value) {
  currentFill = value;
  progressBar->FillAmount = isRevertFill ? 1 - value : value;
  OnFillValueChange.Raise(value);
}

void UIProgressBar::UpdateFill(float factor, bool immediately) {
  factor = std::clamp(factor, MinFill, MaxFill);
  if (!immediately) return StartFilling(factor);
  motion.Stop();
  SetProgressBarFill(factor);
  OnFillEndEvent.Raise(*this);
}

void UIProgressBar::OnFrame() {
  if (!IsFilling()) return;
  SetProgressBarFill(motion.Step(currentFill, FillSpeed() * FrameTime()));
  if (IsFilling()) return;
  OnFillEnd.Raise(*this);
  OnFillEndEvent.Raise(*this);
  // Only an arrival at the maximum goes on to mark the bar full and raise the last event.
  if (!AreFillsEqual(currentFill, MaxFill)) return;
  isFill = true;
  OnFillMaxEnd.Raise(*this);
}

}  // namespace game
