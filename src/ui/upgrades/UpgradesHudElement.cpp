/*
 * Joins the unit entries, the upgrade rows and the button to the levels map in one panel. Show
 * refreshes it at once and then on each change of gold while it is shown. Run compares the
 * player's era with the one the rows were built for and rebuilds them when the two differ. Presses
 * on a row go to the free functions below, which buy the upgrade, redraw the row and post a
 * request to apply it.
 */
#include "ui/upgrades/UpgradesHudElement.h"

#include "core/entities/EntityExtensions.h"
#include "core/utilities/Collections.h"
#include "economy/upgrades/ApplyUpgradeRequest.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "flow/data/UiData.h"
#include "flow/save/SaveData.h"
#include "flow/state/BuyHelper.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/evolution/Evolution.h"
#include "ui/upgrades/UnlockUnitsView.h"
#include "ui/upgrades/UpgradeRow.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/WarningPointer.h"

namespace game {

namespace {

bool HoldsMap(const std::vector<HudElementType>& tabs) { return Contains(tabs, HudElementType::LevelMap); }

bool IsMapUnlocked() { return HoldsMap(Shared<SaveData>::Get().OpenedControlItems); }

// Without an evolution price, only an open next timeline counts. Otherwise it is enough that the
// evolution is affordable, or that the map is unlocked but not yet listed in
// FirstControlItemsOpen.
bool IsMapWorthALook() {
  const Price price = GetEvolutionPrice();
  if (price.IsEmpty()) return IsNextTimelineOpen();
  return BuyHelper::IsEnoughResources(price) ||
         (IsMapUnlocked() && !HoldsMap(Shared<SaveData>::Get().FirstControlItemsOpen));
}

void ImproveButton_OnPress(UpgradeRow& row, EraId era, UpgradeType type) {
  // Runs for each repeat while the button is held, so every repeat is a purchase of its own; one
  // that fails only plays the blocked sound.
  if (!UpgradesHelper::TryBuyUpgrade(era, type)) return SoundHelper::PlayUiSound(SoundId::UiButtonBlock);
  row.UpdateView();
  Post(ApplyUpgradeRequest{type});
  SoundHelper::PlayUiSound(SoundId::Hover);
}

void ImproveButton_OnRelease(UpgradeRow& row, EraId, UpgradeType) { row.UpdateView(); }

}  // namespace

void UpgradesHudElement::Init() {
  HudElement::Init();
  unlockUnitsView->Init();
  // The rows exist from here on, even before the first Show, so TryGetUpgradeRow can find them;
  // the unit entries wait for Show.
  CreateUpgradeRows();
  OnClick(WhileInited(), *evolveButton, ToggleLevelsMap);
}

void UpgradesHudElement::Shutdown() {
  HudElement::Shutdown();
  unlockUnitsView->Shutdown();
  DestroyUpgradeRows();
}

void UpgradesHudElement::Show() {
  HudElement::Show();
  // Must come before KeepFresh, whose immediate first refresh goes through the entries.
  unlockUnitsView->CreateUnitsUiIfEmpty();
  KeepFresh(
      WhileShown(), [this] { UpdateView(); }, ResourceType::Gold);
}

void UpgradesHudElement::Run() {
  if (runtimeData->PlayerEraId() == currentEraId) return;
  CreateUpgradeRows();
  // Rows are rebuilt even while the panel is hidden, but the full refresh can wait, as Show does
  // one anyway.
  if (IsShown()) UpdateView();
}

UpgradeRow& UpgradesHudElement::TryGetUpgradeRow(UpgradeType type) const {
  const auto found = std::ranges::find(upgradeRows, type, [](const auto& row) { return row->UpgradeType(); });
  // The fallback needs at least one row: at(0) throws when there is none, as before Init, after
  // Shutdown or with an empty orderUpgrades.
  return found != upgradeRows.end() ? **found : *upgradeRows.at(0);
}

void UpgradesHudElement::CreateUpgradeRows() {
  DestroyUpgradeRows();
  // Has to be the era the rows are given, since Run rebuilds them for as long as it differs from
  // the player's.
  currentEraId = runtimeData->PlayerEraId();
  for (UpgradeType type : orderUpgrades) {
    auto& row = upgradeRowPrefab->Instantiate<UpgradeRow>(&upgradesParent->Object());
    row.Init(currentEraId, type);
    row.OnImprovePress.Subscribe(*this, ImproveButton_OnPress);
    row.OnImproveRelease.Subscribe(*this, ImproveButton_OnRelease);
    upgradeRows.emplace_back(row);
  }
}

void UpgradesHudElement::DestroyUpgradeRows() {
  // Clears everything under upgradesParent, so that object may hold nothing but rows.
  upgradesParent->Object().DestroyChildren();
  upgradeRows.clear();
}

void UpgradesHudElement::UpdateAllUpgradeRows() {
  for (const auto& row : upgradeRows) row->UpdateView();
}

void UpgradesHudElement::UpdateView() {
  unlockUnitsView->UpdateView();
  UpdateAllUpgradeRows();

  warningPointer->CustomUpdate(IsMapWorthALook());
  const UiButtonVisualData& sprites = Shared<UiData>::Get().ButtonVisualData;
  evolveButton->SetEnabled(IsMapUnlocked());
  evolveButton->Object().GetComponent<Image>().Sprite =
      IsMapUnlocked() ? sprites.ViollentSprite : sprites.GraySprite;
}

}  // namespace game
