#pragma once

#include "core/spatial/Team.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "flow/data/EraId.h"
#include "flow/data/Price.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

/// One kind of unit of the player's era, with the button that unlocks it.
class UnlockUnitView final : public Component {
 public:
  STORED_FIELDS(unlockUnitButton, boughtView, iconBackground, icon, unitPriceLabel, unitNameLabel)

  void Init(EraId era, game::UnitType type, TeamId team, const game::Price& unlockPrice);

  /// The three looks: already unlocked, affordable, too expensive.
  void Unlock() { SetLook(true, true); }
  void Enable() { SetLook(false, true); }
  void Disable() { SetLook(false, false); }

  game::UnitType UnitType() const { return unitType; }
  const game::Price& Price() const { return price; }

  Event<EraId, game::UnitType, TeamId, const game::Price&> OnPress;

 private:
  void BuyUnitButton_OnClick() { OnPress.Raise(eraId, unitType, teamId, price); }
  void SetLook(bool isUnlocked, bool isWithinReach);

  Ref<Button> unlockUnitButton;
  Ref<SceneObject> boughtView;
  Ref<Image> iconBackground;
  Ref<Image> icon;
  Ref<Label> unitPriceLabel;
  Ref<Label> unitNameLabel;
  EraId eraId{};
  game::UnitType unitType{};
  TeamId teamId{};
  game::Price price;
};

}  // namespace game
