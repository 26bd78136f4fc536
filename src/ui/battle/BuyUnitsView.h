#pragma once

#include <vector>

#include "core/entities/Filter.h"
#include "engine/scene/Component.h"
#include "flow/data/UnitType.h"

namespace engine {
class Button;
class Template;
}  // namespace engine

namespace game {

class BuyUnitView;
struct ResourceGenerator;

/// Holds a button for each unit on offer, and buys the unit of the one that is pressed.
class BuyUnitsView final : public Component {
 public:
  STORED_FIELDS(buyUnitViewTemplate)

  /// It follows the units on offer for as long as `owner` lives.
  void Init(const Trackable& owner);
  void Shutdown() { DestroyBuyUnitViews(); }
  /// Makes the buttons anew.
  void UpdateView();
  void CreateUnitsUiIfEmpty();
  void Run();

  /// Null when no such unit is on offer.
  Button* FindBuyUnitButton(UnitType unitType) const;

 private:
  void CreateBuyUnitViews();
  void DestroyBuyUnitViews();

  const Template* buyUnitViewTemplate = nullptr;
  Filter<ResourceGenerator> resourceGeneratorFilter;
  /// In the order of `RuntimeData::CurrentUnits`.
  std::vector<Ref<BuyUnitView>> buyUnitViews;
};

}  // namespace game
