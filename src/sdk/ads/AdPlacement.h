/*
 * Gathers the placement strings in one place, so that callers of the ads layer share one spelling.
 * `AdsService` and `AdsManager` hand them on unchanged as plain strings, so the compiler cannot
 * catch a value that differs from the one expected at the far end.
 */
#pragma once

/// The names under which ads are asked for.
namespace game::AdPlacement {

// `AdsService::ShowInterstitial` asks for its ads under this name.
inline constexpr const char* Gameplay = "gameplay";
inline constexpr const char* Upgrade = "upgrade";
inline constexpr const char* Booster = "booster";
inline constexpr const char* OfflineReward = "offline_reward";
inline constexpr const char* Gift = "gift";
inline constexpr const char* FreeCash = "free_cash";
inline constexpr const char* ExtraGems = "extra_gems";
inline constexpr const char* FlyChest = "fly_chest";
inline constexpr const char* PrestigeReward = "prestige_reward";
inline constexpr const char* LevelReward = "level_reward";
inline constexpr const char* EnemyDefeatReward = "enemy_defeat_reward";
inline constexpr const char* RaidReward = "raid_reward";
inline constexpr const char* AdsBreak = "ads_break";
inline constexpr const char* LuckyWheel = "lucky_wheel";
inline constexpr const char* SummonCards = "summon_cards";
inline constexpr const char* AdsQuest = "ads_quest";
inline constexpr const char* ResultMultiplier = "result_multiplier";
inline constexpr const char* EnterDungeon = "enter_dungeon";

}  // namespace game::AdPlacement
