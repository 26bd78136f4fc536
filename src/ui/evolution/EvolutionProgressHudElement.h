#pragma once

#include "flow/data/Price.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class UIProgressBar;
class WarningPointer;

/// The bar that shows how near the next evolution is: gold against its price or, at a timeline's last era,
/// the share of its enemies beaten. Pressing it opens the map.
class EvolutionProgressHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, evolutionMapButton, progressBar, warningPointer)

  HudElementType Type() const override { return HudElementType::EvolutionProgress; }
  void Show() override;
  void UpdateView() override;
  void Run() override;

 private:
  void UpdateFill(bool isImmediately);
  float Progress() const;

  Ref<Button> evolutionMapButton;
  Ref<UIProgressBar> progressBar;
  /// Destroyed at the last era of all, where nothing waits any more.
  Ref<WarningPointer> warningPointer;
  Price evolutionPrice;
};

}  // namespace game
