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
                          offlineTimeLabel, gemsButton, gemsButtonLabel, gemsLabel, offerButton,
                          boughtOfferObject, offlineRewardGemsMultiplier, offlineRewardGemsPrice,
                          offlineRewardAdsMultiplier)

  static constexpr std::string_view OfflineTimeText = "You were away for: ";

  UiScreenType ScreenType() const override { return UiScreenType::OfflineReward; }
  float Show() override;
  static void OfferButton_OnClick();

 private:
  void OnEnable() override;
  void RequestAd();
  void PayOut(int multiplier, const char* eventName);

  Ref<Label> rewardLabel;
  Ref<Label> adsButtonLabel;
  Ref<Button> adsButton;
  Ref<Button> closeButton;
  int offlineRewardAdsMultiplier = 2;
  Filter<OfflineReward> rewards;

  // Room in the layout for the time away and for paid multipliers, which the screen leaves as authored.
  Ref<Label> offlineTimeLabel;
  Ref<Label> gemsButtonLabel;
  Ref<Label> gemsLabel;
  Ref<Button> gemsButton;
  Ref<Button> offerButton;
  Ref<SceneObject> boughtOfferObject;
  int offlineRewardGemsMultiplier = 0;
  int offlineRewardGemsPrice = 0;
};

}  // namespace game
