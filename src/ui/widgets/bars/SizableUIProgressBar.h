#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "ui/widgets/bars/FillMotion.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A bar of a main image and, optionally, a cap at each end and a marker on the edge of the fill.
class SizableUIProgressBar : public Component {
 public:
  STORED_FIELDS(fillSpeed, isInverted, startVisiblePercent, endVisiblePercent, progressBarPrefixImage,
                progressBarImage, progressBarPostfixImage, progressEdgeImage)

  /// Shows a percent at once. `Color::Clear` keeps the images' colours.
  void Init(float percent, Color color = Color::Clear);
  /// Only draws: from 0 to 100.
  void SetPercent(float percent);
  /// Moves `ProgressBarFill` to a value from 0 to 1.
  void UpdatePercent(float toValue) { motion.Start(ProgressBarFill, toValue); }

  /// Writing it draws nothing.
  float ProgressBarFill = 0;

 private:
  void OnFrame() override;

  void PlaceEdge(float fill);

  float fillSpeed = 1;
  bool isInverted = false;
  float startVisiblePercent = 0.05f;
  float endVisiblePercent = 99.5f;
  Ref<Image> progressBarPrefixImage;
  Ref<Image> progressBarImage;
  Ref<Image> progressBarPostfixImage;
  Ref<Image> progressEdgeImage;
  FillMotion motion;
};

/// A bar of equal cells.
class CellableUiProgressBar final : public SizableUIProgressBar {
 public:
  void Init(int cellCount) { step = 100.0f / static_cast<float>(std::max(cellCount, 1)); }
  /// Fills the cells before `cell`, and that one by the share `amount`.
  void UpdateProgress(int cell, float amount);

 private:
  /// Percent per cell.
  float step = 0;
};

}  // namespace game
