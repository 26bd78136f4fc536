#pragma once

#include "flow/modes/SystemsProviders.h"

namespace game {

/// A battle without progression, cards, narrative or quests.
class UnitsTestEcsSystemsProvider final : public IEcsSystemsProvider {
 public:
  void FillUpdateSystems(EcsSystems& systems) const override;
  void FillFixedUpdateSystems(EcsSystems& systems) const override;
};

}  // namespace game
