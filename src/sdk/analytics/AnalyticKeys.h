/*
 * Holds the texts of analytics event names and of their parameters as shared constants, so that
 * senders do not spell them by hand. The texts themselves reach the analytics services: changing
 * one starts a different event there, while renaming only the constant changes nothing outside.
 * Where a provider looks events up by name, as AdjustProvider does for its tokens, the settings
 * must use the same text as the name finally sent.
 */
#pragma once

namespace game {

/// The names of analytics events. Some are only a part of the name that is sent.
namespace AnalyticKeys {

// The text does not always follow the constant's name, as here and in TutorialComplete, which is
// "tutor". Search for the text when matching reports to code.
inline constexpr const char* TimeSpend = "time_spend_g";
inline constexpr const char* Level = "level";
inline constexpr const char* TutorialComplete = "tutor";
inline constexpr const char* NoInternetShow = "no_internet_show";
inline constexpr const char* OpenEvolutionMap = "open_evolution_map";
inline constexpr const char* BuyShopItem = "buy_shop_item";
inline constexpr const char* Win = "win";
inline constexpr const char* Fail = "fail";
inline constexpr const char* StartKeyDungeon = "start_key";
inline constexpr const char* TryStartAdsDungeon = "try_start_ads";
inline constexpr const char* StartAdsDungeon = "start_ads";
inline constexpr const char* EnergyUpgrade = "energy_upgrade";
inline constexpr const char* BaseHealthUpgrade = "base_health_upgrade";
inline constexpr const char* TryGetEnergyBoost = "try_get_energy_boost";
inline constexpr const char* EnergyBoostClaim = "energy_boost_claim";
inline constexpr const char* TryGetTimeSpeedBoost = "try_get_time_speed_boost";
inline constexpr const char* TimeSpeedBoostClaim = "time_speed_boost_claim";
inline constexpr const char* TryGetResultReward = "try_get_result_reward";
inline constexpr const char* ResultRewardClaim = "result_reward_claim";
inline constexpr const char* ResultRewardSkip = "result_reward_skip";
inline constexpr const char* TryGetFreeCash = "try_get_free_cash";
inline constexpr const char* FreeCashClaim = "free_cash_claim";
inline constexpr const char* FreeCashSkip = "free_cash_skip";
// The next four texts differ only by the "try_" prefix and the "ads" or "gem" ending, so a mix-up
// compiles and shows only in the reports.
inline constexpr const char* TryGetX2ProfitAds = "try_get_x2_profit_ads";
inline constexpr const char* TryGetX2ProfitGem = "try_get_x2_profit_gem";
inline constexpr const char* GetX2ProfitAds = "get_x2_profit_ads";
inline constexpr const char* GetX2ProfitGem = "get_x2_profit_gem";
inline constexpr const char* SkipOfflineReward = "skip_offline_reward";
inline constexpr const char* TryGetOfflineReward = "try_get_offline_reward";
inline constexpr const char* GetOfflineReward = "get_offline_reward";
inline constexpr const char* GetOfflineRewardGem = "get_offline_reward_gem";
inline constexpr const char* OfferWidgetTap = "offer_widget_tap";

}  // namespace AnalyticKeys

/// The names of their parameters.
namespace Params {

inline constexpr const char* LevelPlayTime = "play_time";
inline constexpr const char* Value = "value";
// Same text as AnalyticKeys::Level, but this one names a parameter and that one an event, so the
// two can change separately.
inline constexpr const char* Level = "level";
inline constexpr const char* UpgradeLevel = "upgrade_level";
inline constexpr const char* Count = "count";
inline constexpr const char* IsInstant = "is_instant";
inline constexpr const char* TotalWorkersCount = "total_workers_count";

}  // namespace Params
}  // namespace game
