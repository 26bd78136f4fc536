/*
 * Keeps a button for each unit on offer and sets its state on each Run by whether the price can be
 * paid. The buttons hold only an index into the current units, so a change of that list has to
 * rebuild them, which Init arranges by subscribing UpdateView. A press looks the unit up again by
 * its index, pays and posts a spawn request.
 */
#include "ui/battle/BuyUnitsView.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitData.h"
#include "engine/scene/Template.h"
#include "flow/state/BuyHelper.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/battle/BuyUnitView.h"
#include "ui/battle/GeneratorQueries.h"

namespace game {
namespace {

const std::vector<CurrentUnitData>& UnitsOnOffer() { return Shared<RuntimeData>::Get().CurrentUnits(); }

void BuyUnitView_OnPress(int unitIndex) {
  const CurrentUnitData& unit = UnitsOnOffer().at(unitIndex);
  // A failed purchase ends here, with no sound and no spawn.
  if (!BuyHelper::TryBuy(unit.BuyPrice)) return;
  SoundHelper::PlayUiSound(SoundId::Hover);
  Post(SpawnUnitRequest{unit.UnitData});
}

}  // namespace

void BuyUnitsView::Init(const Trackable& owner) {
  Shared<RuntimeData>::Get().CurrentUnitsUpdated.Subscribe(owner, [this] { UpdateView(); });
}

void BuyUnitsView::UpdateView() {
  DestroyBuyUnitViews();
  CreateBuyUnitViews();
}

void BuyUnitsView::CreateUnitsUiIfEmpty() {
  if (buyUnitViews.empty()) CreateBuyUnitViews();
}

void BuyUnitsView::Run() {
  const ResourceGenerator* generator = FindGenerator(resourceGeneratorFilter, ResourceType::Food);
  const BigDouble food = Shared<RuntimeData>::Get().GetResourceValue(ResourceType::Food);
  for (const auto& view : buyUnitViews) {
    // The index is not checked here: it holds because the buttons are rebuilt when the list
    // changes.
    if (BuyHelper::IsEnoughResources(UnitsOnOffer()[view->UnitIndex()].BuyPrice)) {
      view->Enable();
    } else {
      view->Disable();
      // Without a food generator the share is 0, and the bar shows whole food only.
      view->UpdateProgress(food, generator ? GeneratedShare(*generator) : 0);
    }
  }
}

Button* BuyUnitsView::FindBuyUnitButton(UnitType unitType) const {
  for (const auto& view : buyUnitViews) {
    if (UnitsOnOffer()[view->UnitIndex()].UnitData->UnitType == unitType) return &view->BuyUnitButton();
  }
  return nullptr;
}

void BuyUnitsView::CreateBuyUnitViews() {
  for (int index = 0; index < std::ssize(UnitsOnOffer()); ++index) {
    auto& view = buyUnitViewTemplate->Instantiate<BuyUnitView>(&Object());
    view.Init(index);
    // The view owns its own subscription, so this ends together with the button.
    view.OnPress.Subscribe(view, BuyUnitView_OnPress);
    UnitsOnOffer()[index].IsLocked ? view.Locked() : view.Unlocked();
    buyUnitViews.emplace_back(view);
  }
}

void BuyUnitsView::DestroyBuyUnitViews() {
  for (const auto& view : buyUnitViews) view->Object().Destroy();
  buyUnitViews.clear();
}

}  // namespace game
