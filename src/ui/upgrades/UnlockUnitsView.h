#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "flow/data/EraId.h"
#include "flow/data/Price.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class UnlockUnitView;

/// The kinds of unit of the player's era, which gold unlocks for battle.
class UnlockUnitsView final : public Component {
 public:
  STORED_FIELDS(unlockUnitViewPrefab)

  /// Builds no entries yet.
  void Init();
  void Shutdown() { DestroyUnlockUnitViews(); }
  void CreateUnitsUiIfEmpty();
  /// Builds the entries anew first when the player's era has changed.
  void UpdateView();

 private:
  void CreateUnlockUnitViews(EraId era);
  void DestroyUnlockUnitViews();
  void BuyUnitView_OnPress(UnitType unitType, const Price& price);

  const Template* unlockUnitViewPrefab = nullptr;
  std::vector<Ref<UnlockUnitView>> unlockUnitViews;
  EraId currentEraId{};
};

}  // namespace game
