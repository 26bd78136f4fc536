#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "flow/data/DataSection.h"
#include "flow/data/UnitType.h"

namespace engine {
class Sprite;
}

namespace game {

struct UnitIconBackgroundData {
  game::UnitType UnitType{};
  const Sprite* IconBackground = nullptr;

  STORED_FIELDS(UnitType, IconBackground)
};

/// What holds for every unit alike.
class UnitsSettingsData final : public DataSection {
 public:
  STORED_FIELDS(IdleAnimationSpeed, TailRadiusFactor, KillOnBuildingDestroyRadius, unitIconBackgrounds)

  void Init() override {
    UnitIconBackgrounds.Clear();
    for (const auto& [type, background] : unitIconBackgrounds) UnitIconBackgrounds.Set(type, background);
  }

  /// A pursuing unit that is no faster than this plays "Idle" instead of "Run".
  float IdleAnimationSpeed = 0.25f;
  /// A swing winds down to its end while an enemy is within this many reaches.
  float TailRadiusFactor = 2;
  /// A falling building kills the units of its own team within this distance.
  float KillOnBuildingDestroyRadius = 3;
  OrderedMap<UnitType, const Sprite*> UnitIconBackgrounds;

 private:
  std::vector<UnitIconBackgroundData> unitIconBackgrounds;
};

}  // namespace game
