#pragma once

#include "core/System.h"

namespace game {

struct IncreaseStaminaRequest;
struct ResetStaminaRequest;

/// Empties and raises stamina on request. No game mode lists it, so no template may carry `Stamina`.
class StaminaSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<ResetStaminaRequest> resetRequests;
  Filter<IncreaseStaminaRequest> increaseRequests;
};

}  // namespace game
