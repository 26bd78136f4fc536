/*
 * Draws a percent across a main image and its optional parts, and steps a fill from 0 to 1 that is
 * redrawn as a percent in each frame of a motion.
 */
#include "ui/widgets/bars/SizableUIProgressBar.h"

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace game {

namespace {

void SwitchPart(const Ref<Image>& part, bool isShown) {
  if (part) part->Object().SetActive(isShown);
}

}  // namespace

void SizableUIProgressBar::Init(float percent, Color color) {
  motion.Stop();
  // Stored besides being drawn, because SetPercent leaves this field alone and the next motion
  // starts from it.
  ProgressBarFill = percent / 100;
  SetPercent(percent);
  if (color == Color::Clear) return;
  for (const Ref<Image>& part : {progressBarPrefixImage, progressBarImage, progressBarPostfixImage}) {
    if (part) part->Color = color;
  }
}

void SizableUIProgressBar::SetPercent(float percent) {
  // With limits of 0.05 and 99.5, 50 shows the prefix, the main image and the edge marker; 99.8
  // swaps the marker for the postfix.
  const bool isVisible = percent >= startVisiblePercent;
  const bool isFull = percent > endVisiblePercent;
  SwitchPart(progressBarPrefixImage, isVisible);
  SwitchPart(progressBarImage, isVisible);
  SwitchPart(progressBarPostfixImage, isFull);
  SwitchPart(progressEdgeImage, isVisible && !isFull);

  const float fill = InverseLerp(startVisiblePercent, endVisiblePercent, percent);
  progressBarImage->FillAmount = isInverted ? 1 - fill : fill;
  if (progressEdgeImage) PlaceEdge(fill);
}

void SizableUIProgressBar::PlaceEdge(float fill) {
  const float start = progressBarPrefixImage ? progressBarPrefixImage->Rectangle().Size().x : 0;
  // A prefix 20 wide and a main image 200 wide put the marker at 120 for a fill of 0.5.
  progressEdgeImage->Rectangle().SetAnchoredX(start + fill * progressBarImage->Rectangle().Size().x);
}

void SizableUIProgressBar::OnFrame() {
  if (!motion.IsFilling()) return;
  ProgressBarFill = motion.Step(ProgressBarFill, fillSpeed * FrameTime());
  SetPercent(ProgressBarFill * 100);
}

void CellableUiProgressBar::UpdateProgress(int cell, float amount) {
  // With four cells the step is 25, so cell 2 with an amount of 0.5 gives 62.5.
  const float percent = std::clamp((static_cast<float>(cell) + amount) * step, 0.0f, 100.0f);
  ProgressBarFill = percent / 100;
  SetPercent(percent);
}

}  // namespace game
