#pragma once

#include <memory>
#include <vector>

#include "battle/abilities/AbilitiesListType.h"
#include "battle/abilities/Ability.h"
#include "engine/base/OrderedMap.h"

namespace game {

/// The abilities of one kind of unit, the most important first.
struct AbilitiesList {
  game::AbilitiesListType AbilitiesListType{};
  std::vector<std::unique_ptr<Ability>> Abilities;

  STORED_FIELDS(AbilitiesListType, Abilities)

  void Init() {
    for (const auto& ability : Abilities) ability->Init();
  }
};

struct AbilitiesOwner {
  const game::AbilitiesList* AbilitiesList = nullptr;
  const Ability* CurrentAbility = nullptr;
};

class UnitAbilitiesData {
 public:
  STORED_FIELDS(abilitiesLists)

  /// Of two lists of one type, the later is used.
  void Init() {
    Lists.Clear();
    for (AbilitiesList& list : abilitiesLists) Lists.Set(list.AbilitiesListType, &list);
  }

  const AbilitiesList& operator[](AbilitiesListType type) const { return *Lists[type]; }

  OrderedMap<AbilitiesListType, AbilitiesList*, AbilitiesListTypeComparer> Lists;

 private:
  std::vector<AbilitiesList> abilitiesLists;
};

}  // namespace game
