#pragma once

#include "ui/currency/BaseResourceLabel.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// The counter of the gold collected in this battle, which pulses with each coin.
class GoldCollectedResourceLabel final : public BaseResourceLabel {
 public:
  STORED_FIELDS_EXTENDING(BaseResourceLabel, blickImage)

  void Init() override;
  void Shutdown() override;
  void PlayCollectedAnimation() override { blickSequence.Restart(); }

 private:
  Ref<Image> blickImage;
  Tween blickSequence;
};

}  // namespace game
