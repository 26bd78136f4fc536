#pragma once

#include "core/System.h"
#include "presentation/hits/TakenDamagePopupTextOwner.h"

namespace game {

/// Shows damage as rising numbers, summing the hits of one kind that follow each other closely.
class TakenDamagePopupTextSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<DamageTakenEvent> hits;
  Filter<TakenDamagePopupTextOwner> owners;
};

}  // namespace game
