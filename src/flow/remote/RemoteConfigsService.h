#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "outside/RemoteConfig.h"

namespace game {

/// The advertising and booster values that can be tuned remotely. They start as the scene's defaults and
/// change at most once, when the fetch of this launch succeeds.
class RemoteConfigsService final : public Component {
 public:
  STORED_FIELDS(isEnableDefault, isInterstitialEnabled, firstInterstitialShowDefault,
                interstitialShowDelayDefault, bannerStart, dailyQuestsCount, energyBoosterCount,
                energyBoosterCooldownMinutes)

  void SetupDefaults();
  /// Fetches from `remote`. The task ends once the outcome has been handled, whatever it was.
  Task InitAsync(std::unique_ptr<outside::RemoteConfig> remote);

  bool IsEnableDefault() const { return isEnableDefault; }
  bool IsInterstitialEnabled() const { return live.IsInterstitialEnabled; }
  /// In seconds, as are the next two.
  int FirstInterstitialShowDelay() const { return live.FirstInterstitialShowDelay; }
  int InterstitialShowDelay() const { return live.InterstitialShowDelay; }
  /// Banners are off unless this is above 0.
  int BannerStart() const { return live.BannerStart; }
  bool IsOfflineRewardEnabled() const { return live.IsOfflineRewardEnabled; }
  int DailyQuestsCount() const { return live.DailyQuestsCount; }
  int EnergyBoosterCount() const { return live.EnergyBoosterCount; }
  int EnergyBoosterCooldownMinutes() const { return live.EnergyBoosterCooldownMinutes; }

 private:
  struct LiveValues {
    bool IsInterstitialEnabled = false;
    int FirstInterstitialShowDelay = 0;
    int InterstitialShowDelay = 0;
    int BannerStart = 0;
    bool IsOfflineRewardEnabled = true;
    int DailyQuestsCount = 0;
    int EnergyBoosterCount = 0;
    int EnergyBoosterCooldownMinutes = 0;
  };

  /// The live values that have a remote key.
  outside::RemoteConfig::Values ValuesByKey() const;
  Routine Fetch(Task whole);
  void OnFetchAndActivateComplete(const Task& fetch);
  void FillValuesFromRemote();
  void LogValues() const;
  void SendEvents() const;

  bool isEnableDefault = false;
  bool isInterstitialEnabled = true;
  int firstInterstitialShowDefault = 75;
  int interstitialShowDelayDefault = 45;
  int bannerStart = 20;
  int dailyQuestsCount = 5;
  int energyBoosterCount = 5;
  int energyBoosterCooldownMinutes = 300;

  LiveValues live;
  std::unique_ptr<outside::RemoteConfig> service;
};

}  // namespace game
