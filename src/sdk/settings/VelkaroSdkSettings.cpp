/*
 * Loads the main settings asset, fills in its sub-assets, and answers consent questions from the
 * state kept in the same object.
 */
#include "sdk/settings/VelkaroSdkSettings.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace game {
namespace {

template <class T>
T* FindAsset(const char* name) {
  return Assets::Get().HasFile(fmt::format("Resources/{}.json", name)) ? &LoadAsset<T>(name) : nullptr;
}

template <class T>
void LoadOnce(std::optional<T>& subAsset, const char* name) {
  // A sub-asset that is already filled is kept, so a repeated Load does not overwrite it; a
  // missing file leaves it empty.
  if (subAsset) return;
  if (const T* asset = FindAsset<T>(name)) subAsset = *asset;
}

}  // namespace

VelkaroSdkSettings* VelkaroSdkSettings::Load() {
  auto* settings = FindAsset<VelkaroSdkSettings>(SETTING_RESOURCES_PATH);
  if (!settings) return nullptr;
  LoadOnce(settings->adsSettings, ADS_SETTING_RESOURCES_PATH);
  LoadOnce(settings->playerSettings, PLAYER_SETTING_RESOURCES_PATH);
  LoadOnce(settings->adjustSettings, ADJUST_SETTING_RESOURCES_PATH);
  LoadOnce(settings->appmetricaSettings, APPMETRICA_SETTING_RESOURCES_PATH);
  return settings;
}

void VelkaroSdkSettings::LogAttribution(const std::string& network, const std::string& campaign,
                                        const std::string& creative) {
  LogInfo("[Velkaro] Attribution: network={} campaign={} creative={}", network, campaign, creative);
}

bool VelkaroSdkSettings::IsGranted(std::size_t purpose) const {
  if (!Eeu) return TermsOfServiceConsent.value_or(false);
  // Purposes count from 1, so 0 must not be passed. With "1101", purpose 3 reads index 2, finds a
  // 0 and is refused; purpose 5 lies past the end and is refused too.
  return CmpPurposeString.size() >= purpose && CmpPurposeString[purpose - 1] == '1';
}

}  // namespace game
