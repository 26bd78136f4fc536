#pragma once

#include <vector>

#include "ui/hud/HudElement.h"

namespace game {

class OfferItemHud;

/// Stacks the widgets that have something to offer, in the order in which they came.
class WidgetsHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, Offset, OfferItemSize, offerItemHuds)

  HudElementType Type() const override { return HudElementType::Offers; }
  void Init() override;
  void Shutdown() override;

  /// The column's x, and how far below its place a new widget starts.
  Vec2 Offset{122, 150};
  Vec2 OfferItemSize{156, 150};

 private:
  static constexpr float SpaceValue = 30;
  static constexpr float RiseSeconds = 0.25f;
  static constexpr float CloseUpSeconds = 0.1f;

  void OnFrame() override;
  float SlotY(std::size_t place) const;
  void MoveToSlot(std::size_t place, float seconds);

  std::vector<Ref<OfferItemHud>> offerItemHuds;
  std::vector<Ref<OfferItemHud>> showedItems;
};

}  // namespace game
