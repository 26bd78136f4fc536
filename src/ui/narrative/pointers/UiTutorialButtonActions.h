/*
 * Declares the pointers at buttons of the screen: a shared base that shows the finger and the
 * dimming, and final kinds that each add one stored key and a `FindButton` that looks it up.
 */
#pragma once

#include "flow/data/UnitType.h"
#include "flow/data/UpgradeType.h"
#include "ui/narrative/pointers/ButtonPointerAction.h"
#include "ui/narrative/pointers/TutorialPointers.h"
#include "ui/screens/TutorialButtonId.h"

namespace game {

/// Points at a button of the screen. Its kinds differ only in how they find it.
class UiBaseTutorialButtonAction : public ButtonPointerAction {
 public:
  STORED_FIELDS_EXTENDING(ButtonPointerAction, FingerDirection)

  TutorialFingerDirection FingerDirection{};

 private:
  // Final, like its counterpart below, so a new kind can change which button is found but not how
  // it is shown.
  void PointAt(SceneObject& button) final;
  void StopPointingAt(SceneObject*) final;
  void ApplyFingerDirectionAndFlip(UiRect& fingerRectangle);
};

// Finds whichever button is registered under `ButtonId` when the action starts. One registered
// later is not noticed.
class UiTutorialButtonAction final : public UiBaseTutorialButtonAction {
 public:
  STORED_FIELDS_EXTENDING(UiBaseTutorialButtonAction, ButtonId)

  TutorialButtonId ButtonId{};

 private:
  Button* FindButton() const override;
};

// Asks the battle panel for the button of `UnitType`, so no tutorial id is needed.
class UiTutorialSpawnUnitButtonAction final : public UiBaseTutorialButtonAction {
 public:
  STORED_FIELDS_EXTENDING(UiBaseTutorialButtonAction, UnitType)

  game::UnitType UnitType{};

 private:
  Button* FindButton() const override;
};

// Points at the improve button in the row of `UpgradeType`, and at nothing if the row found is for
// another upgrade.
class UiTutorialUpgradeButtonAction final : public UiBaseTutorialButtonAction {
 public:
  STORED_FIELDS_EXTENDING(UiBaseTutorialButtonAction, UpgradeType)

  game::UpgradeType UpgradeType{};

 private:
  Button* FindButton() const override;
};

}  // namespace game
