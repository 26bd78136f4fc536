#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Keeps its rectangle, whose parent covers the screen, on the part that no notch or system bar hides.
class SafeArea : public UiElement {
 public:
  STORED_FIELDS(ConformsX, ConformsY)

  /// Along an axis that does not conform, the rectangle spans the whole screen.
  bool ConformsX = true;
  bool ConformsY = true;

 protected:
  void OnEnable() override { Arrange(); }
  void OnLayoutChanged() override { RequestArrange(); }
  void Arrange() override;
};

}  // namespace engine
