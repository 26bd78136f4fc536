#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "flow/data/EraId.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class UnlockUnitView;

/// The kinds of unit of the player's era, which gold unlocks for battle.
class UnlockUnitsView final : public Component {
 public:
  STORED_FIELDS(unlockUnitViewPrefab)

  /// Builds the entries first when there are none for the player's era.
  void UpdateView();
  /// Destroys the entries.
  void Shutdown();

 private:
  void CreateUnlockUnitViews(EraId era);
  void Buy(const UnlockUnitView& entry);

  const Template* unlockUnitViewPrefab = nullptr;
  std::vector<Ref<UnlockUnitView>> unlockUnitViews;
  EraId currentEraId{};
};

}  // namespace game
