#pragma once

#include "core/System.h"
#include "economy/offers/Offers.h"

namespace game {

/// Opens the new-resource screen for the first `OpenResource`, once no screen or story is in the way.
class OpenResourcesSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<OpenResource> requests;
};

}  // namespace game
