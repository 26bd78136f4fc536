#pragma once

#include "ui/bank/BankCell.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class UIProgressBar;

/// The cell of the chests, with the way to the next summon level.
class ChestsBankCell final : public BankCell {
 public:
  STORED_FIELDS_EXTENDING(BankCell, summonInfoButton, progressBar, progressLabel)

  void UpdateView() override;

 private:
  void OnEnable() override;
  void UpdateProgress();

  Ref<Button> summonInfoButton;
  Ref<UIProgressBar> progressBar;
  Ref<Label> progressLabel;
};

}  // namespace game
