#pragma once

#include "core/Prelude.h"
#include "engine/ui/SafeArea.h"

namespace game {

/// Keeps its rectangle clear of notches and system bars, along the axes that conform.
class UiSafeArea final : public SafeArea {
 public:
  template <class Visitor>
  void VisitFields(Visitor& visitor) {
    VisitEach(visitor, "isConformX, isConformY", ConformsX, ConformsY);
  }
};

}  // namespace game
