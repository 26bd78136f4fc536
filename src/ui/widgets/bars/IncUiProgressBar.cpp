/*
 * Draws the fraction of a value and raises an event when its whole part changes; immediate and
 * animated updates share that one setter.
 */
#include "ui/widgets/bars/IncUiProgressBar.h"

#include <utility>

#include "engine/base/Clock.h"
#include "engine/ui/Image.h"

namespace game {

void IncUiProgressBar::SetProgressBarFill(float value) {
  const float steps = std::trunc(value);
  progressBar->FillAmount = value - steps;
  if (std::trunc(std::exchange(currentFill, value)) != steps) OnStepFill.Raise(*this);
}

void IncUiProgressBar::UpdateFill(float factor, bool immediately) {
  const float steps = std::trunc(factor);
  // With a range of 0.1 to 0.9, 2.95 becomes 2.9 and 2.03 becomes 2.1.
  factor = steps + std::clamp(factor - steps, MinFill, MaxFill);
  if (!immediately) return StartFilling(factor);
  motion.Stop();
  SetProgressBarFill(factor);
  OnFillEnd.Raise(*this);
}

void IncUiProgressBar::OnFrame() {
  if (!IsFilling()) return;
  SetProgressBarFill(motion.Step(currentFill, FillSpeed() * FrameTime()));
  if (!IsFilling()) OnFillEnd.Raise(*this);
}

}  // namespace game
