#pragma once

#include "core/entities/Filter.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

struct OfflineReward;

/// Pays out the first `OfflineReward`: as it is on closing, or multiplied for an ad.
class OfflineRewardScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, rewardLabel, adsButton, adsButtonLabel, closeButton,
                          offlineRewardAdsMultiplier)

  UiScreenType ScreenType() const override { return UiScreenType::OfflineReward; }
  float Show() override;

 private:
  void OnEnable() override;
  void RequestAd();
  void PayOut(int multiplier, const char* eventName);

  Ref<Label> rewardLabel, adsButtonLabel;
  Ref<Button> adsButton, closeButton;
  int offlineRewardAdsMultiplier = 2;
  Filter<OfflineReward> rewards;
};

}  // namespace game
