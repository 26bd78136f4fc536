/*
 * Shows the finger on buttons of the screen and finds those buttons in three ways: by tutorial id,
 * by unit and by upgrade. The base class `ButtonPointerAction` calls `FindButton` once at the
 * start and hands a running button to `PointAt`. A null from `FindButton` makes the action end on
 * its first `Execute`.
 */
#include "ui/narrative/pointers/UiTutorialButtonActions.h"

#include "core/entities/HybridEntity.h"
#include "core/pools/PrefabId.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/battle/BattlePanelHudElement.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"
#include "ui/upgrades/UpgradeRow.h"
#include "ui/upgrades/UpgradesHudElement.h"
#include "ui/widgets/TutorialOverlay.h"
#include "ui/widgets/UpgradeButton.h"

namespace game {
namespace {

struct FingerPose {
  float Turn = 0;
  Vec2 Way;
};

// A direction without a case gives no turn and no way, so the finger stays upright and in place.
FingerPose PoseFor(TutorialFingerDirection direction) {
  switch (direction) {
    case TutorialFingerDirection::Right: return {45, {-25, 0}};
    case TutorialFingerDirection::Diagonal: return {0, {25, -25}};
    default: return {};
  }
}

}  // namespace

void UiBaseTutorialButtonAction::PointAt(SceneObject& button) {
  const int entity = ProduceFinger(PrefabId::UiTutorialFinger, button, Vec3(Offset, 0)).Entity();
  // The image moves inside the finger's object, so the object itself keeps marking `Offset` on the
  // button.
  ApplyFingerDirectionAndFlip(GetComponent<UiTutorialFinger>(entity).FingerImage->Rectangle());
  if (IsFadeNeeded) Shared<UiTutorialOverlay>::Get().Show();
}

void UiBaseTutorialButtonAction::StopPointingAt(SceneObject*) {
  // Must test the same flag as `PointAt`, so that a pointer without dimming does not hide an
  // overlay it never showed.
  if (IsFadeNeeded) Shared<UiTutorialOverlay>::Get().Hide();
}

void UiBaseTutorialButtonAction::ApplyFingerDirectionAndFlip(UiRect& fingerRectangle) {
  const auto [turn, way] = PoseFor(FingerDirection);
  // Only the turn is mirrored here, because `Wag` mirrors the way itself and a second flip would
  // cancel that. `Right` turns by 45 and moves by -25 across; flipped, it turns by -45 and moves
  // by +25.
  fingerRectangle.Object().SetLocalRotation(AngleAxis(IsHorizontalFlip ? -turn : turn, AxisForward));
  Wag(fingerRectangle, way);
}

Button* UiTutorialButtonAction::FindButton() const {
  return Shared<UiService>::Get().FindTutorialButton(ButtonId);
}

Button* UiTutorialSpawnUnitButtonAction::FindButton() const {
  const HudService& hud = Shared<HudService>::Get();
  return hud.GetHudElement<BattlePanelHudElement>(HudElementType::BattlePanel)->TryGetUnitButton(UnitType);
}

Button* UiTutorialUpgradeButtonAction::FindButton() const {
  const HudService& hud = Shared<HudService>::Get();
  UpgradeRow& row =
      hud.GetHudElement<UpgradesHudElement>(HudElementType::Upgrades)->TryGetUpgradeRow(UpgradeType);
  // The row handed back may belong to another upgrade, so its type is compared before its button
  // is used. A mismatch counts as no button.
  return row.UpgradeType() == UpgradeType ? &row.ImproveButton() : nullptr;
}

}  // namespace game
