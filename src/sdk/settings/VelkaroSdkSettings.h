#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "outside/analytics/AnalyticsServices.h"

namespace game {

struct VelkaroAdsSettings {
  std::string androidAppKey, iosAppKey, bannerAdId, interAdId, rewardAdId;
  STORED_FIELDS(androidAppKey, iosAppKey, bannerAdId, interAdId, rewardAdId)
};

struct VelkaroAdjustSettings {
  std::string androidAppToken, iosAppToken;
  outside::AttributionEnvironment environment = outside::AttributionEnvironment::Production;
  /// The text of a JSON object that maps event names to tokens; empty text is an empty map.
  std::string androidEventTokensJson, iosEventTokensJson;
  STORED_FIELDS(androidAppToken, iosAppToken, environment, androidEventTokensJson, iosEventTokensJson)
};

struct VelkaroAppmetricaSettings {
  std::string iosKey, androidKey;
  STORED_FIELDS(iosKey, androidKey)
};

struct VelkaroPlayerSettings {
  std::string UserId;
  STORED_FIELDS(UserId)
};

/// The publisher layer's configuration, and what the player has consented to in this run.
struct VelkaroSdkSettings {
  static constexpr const char* SETTING_RESOURCES_PATH = "Velkaro/VelkaroSdkSettings";
  static constexpr const char* ADS_SETTING_RESOURCES_PATH = "Velkaro/AdsSettings";
  static constexpr const char* PLAYER_SETTING_RESOURCES_PATH = "Velkaro/PlayerSettings";
  static constexpr const char* ADJUST_SETTING_RESOURCES_PATH = "Velkaro/AdjustSettings";
  static constexpr const char* APPMETRICA_SETTING_RESOURCES_PATH = "Velkaro/AppmetricaSettings";

  /// The one settings asset with its sub-assets, or null when it is missing.
  static VelkaroSdkSettings* Load();

  /// Whether the ad networks may use the player's data at all.
  bool GetAdsConsent() const { return IsGranted(1); }
  bool GetAdUserDataConsent() const { return IsGranted(3); }
  bool GetAdPersonalizationConsent() const { return IsGranted(4); }

  bool qaBuild = false, useIronSource = false, useAppmetrica = false, useFacebook = false,
       useFirebase = false, useVelkaroCmp = false, useVelkaroTermsOfService = false, useVelkaroAtt = false;
  /// A web address, or the path of a page among the assets.
  std::string privacyPolicyLink, termsOfServiceLink;
  STORED_FIELDS(qaBuild, useIronSource, useAppmetrica, useFacebook, useFirebase, useVelkaroCmp,
                useVelkaroTermsOfService, useVelkaroAtt, privacyPolicyLink, termsOfServiceLink)

  bool Eeu = false;
  /// `CmpConsent` says that the form was answered, whatever the answer; the purposes say what was granted.
  std::optional<bool> AttConsent, CmpConsent, IsSkippingCmpConsentBecauseOfError, TermsOfServiceConsent;
  /// A character for each purpose, "1" when it is granted.
  std::string CmpPurposeString;

  /// Each is empty when its asset is missing.
  std::optional<VelkaroAppmetricaSettings> appmetricaSettings;
  std::optional<VelkaroAdjustSettings> adjustSettings;
  std::optional<VelkaroPlayerSettings> playerSettings;
  std::optional<VelkaroAdsSettings> adsSettings;

  outside::Attribution::ChangedCallback onAttributionChanged = LogAttribution;
  static void LogAttribution(const std::string& network, const std::string& campaign,
                             const std::string& creative);

 private:
  /// In the EEA the form's answer for that purpose, counted from 1; elsewhere the answer to the terms.
  bool IsGranted(std::size_t purpose) const;
};

}  // namespace game
