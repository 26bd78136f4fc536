/*
 * Holds the numbers that tune profit, offline rewards and boosters, gathered into one
 * configuration section. Each part is a plain group of stored fields with defaults; two of them
 * keep a field private and offer it through methods that clamp an index or convert a unit.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/BigDouble.h"
#include "flow/data/DataSection.h"

namespace game {

struct ProfitData {
  int LongTermProfitPerSecondTimePeriodsCount = 0;
  int ShortTermProfitPerSecondTimePeriodsCount = 0;
  STORED_FIELDS(LongTermProfitPerSecondTimePeriodsCount, ShortTermProfitPerSecondTimePeriodsCount)
};

struct OfflineRewardLevelData {
  float Multiplier = 0;
  int MaxTimeValue = 0;
  STORED_FIELDS(Multiplier, MaxTimeValue)
};

class OfflineRewardData {
 public:
  STORED_FIELDS(MinRewardValueToShow, OfflineRewardMinMinutes, offlineRewardLevelDatas)

  int LevelsCount() const { return static_cast<int>(offlineRewardLevelDatas.size()); }
  /// The row of that level, or the nearest one.
  const OfflineRewardLevelData& operator[](int level) const {
    // Levels count from 0 here. With three rows, 9 gives row 2 and -1 gives row 0; with no rows
    // the index is still 0, and at() throws.
    return offlineRewardLevelDatas.at(std::max(0, std::min(level, LevelsCount() - 1)));
  }

  BigDouble MinRewardValueToShow;
  int OfflineRewardMinMinutes = 5;

 private:
  // Private, so that readers outside go through the clamped index above.
  std::vector<OfflineRewardLevelData> offlineRewardLevelDatas;
};

class X2ProfitData {
 public:
  STORED_FIELDS(stepTimeInMinutes, StepCounts, GemsPrice, Multiplayer)

  float StepTimeInSeconds() const { return stepTimeInMinutes * 60; }
  // Steps of 30 minutes and a count of 4 give 7200 seconds.
  float MaxTimeInSeconds() const { return StepTimeInSeconds() * StepCounts; }

  int StepCounts = 0;
  int GemsPrice = 0;
  int Multiplayer = 2;

 private:
  // Stored in minutes, while both methods above answer in seconds; mixing the two would be off by
  // a factor of 60.
  float stepTimeInMinutes = 0;
};

struct EnergyBoosterData {
  float DefaultCoefficient = 30;
  float HightCoefficient = 50;
  int EnableHightCoefficientCount = 3;
  int MinEnergyCount = 7;
  int ActivateBattleCount = 1;
  STORED_FIELDS(DefaultCoefficient, HightCoefficient, EnableHightCoefficientCount, MinEnergyCount,
                ActivateBattleCount)
};

struct TimeSpeedBoosterData {
  float Multiplier = 1.5f;
  // Five minutes by default.
  float TimeInSeconds = 300;
  int ActivateBattleCount = 6;
  STORED_FIELDS(Multiplier, TimeInSeconds, ActivateBattleCount)
};

/// The tuning of the boosters and rewards.
struct EconomicsData final : DataSection {
  ProfitData Profit;
  OfflineRewardData OfflineReward;
  X2ProfitData X2Profit;
  EnergyBoosterData EnergyBooster;
  TimeSpeedBoosterData TimeSpeedBooster;
  BigDouble InterstitialMultiplayer = 15;
  BigDouble InterstitialMinValue = 5;
  STORED_FIELDS(Profit, OfflineReward, X2Profit, EnergyBooster, TimeSpeedBooster, InterstitialMultiplayer,
                InterstitialMinValue)
};

}  // namespace game
