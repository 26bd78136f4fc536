#pragma once

#include "core/System.h"

namespace game {

struct UnitAvoiding;

/// Makes a unit that is about to walk into a team mate step aside for a moment.
class UnitAvoidingSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<UnitAvoiding> avoiders;
};

}  // namespace game
