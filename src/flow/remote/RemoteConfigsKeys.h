/*
 * Names the values that can be set remotely. RemoteConfigsService uses the same strings to
 * register defaults, to read fetched values and as analytics event names, so renaming one affects
 * all three.
 */
#pragma once

namespace game::RemoteConfigsKeys {

inline constexpr const char* IsInterstitialEnabledKey = "is_interstitial_enabled";
// The service treats this delay and the next one as seconds.
inline constexpr const char* FirstInterstitialShowDelayKey = "first_interstitial_show_delay";
inline constexpr const char* InterstitialShowDelayKey = "interstitial_show_delay";
inline constexpr const char* EnableAdBreakKey = "enable_ad_break";
inline constexpr const char* EnableManualAdBreakKey = "enable_manual_ad_break";
inline constexpr const char* ManualAdBreakMultiplierKey = "manual_ad_break_multiplier";
inline constexpr const char* IsInterShowDuringPopupKey = "inter_show_during_popup";
inline constexpr const char* InterShowDelayDuringPopupKey = "inter_show_delay_during_popup";
// Shares its name with the live field in the service: Keys::BannerStart is the string,
// live.BannerStart the number.
inline constexpr const char* BannerStart = "banner_start";
inline constexpr const char* EnergyBoosterCountKey = "energy_booster_count";
// Read as whole minutes.
inline constexpr const char* EnergyBoosterCooldownKey = "energy_booster_cooldown";

}  // namespace game::RemoteConfigsKeys
