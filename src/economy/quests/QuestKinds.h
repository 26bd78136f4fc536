#pragma once

#include "core/MinMax.h"
#include "core/entities/Filter.h"
#include "economy/quests/BaseQuestData.h"
#include "flow/data/UnitType.h"

namespace game {

struct Dead;
struct DestroyRequest;
struct Unit;
struct UnitCreatedEvent;
enum class EraId;
enum class TeamId;

/// Counts the gains of a resource; spending takes nothing off.
class CollectedResourcesQuestData final : public BaseQuestData {
 public:
  STORED_FIELDS_EXTENDING(BaseQuestData, type, multiplier)

  QuestType Type() const override { return QuestType::Collect; }
  void Init() override;
  void Shutdown() override { tracking.End(); }
  /// The goal grows with the player's era.
  QuestProgressData Generate() const override;

 private:
  double TakeCount() override { return std::exchange(accumulatedResourcesCount, 0); }
  void CountGain();

  ResourceType type{};
  float multiplier = 0;
  /// The stock from which the next gain is measured.
  BigDouble initResourcesCount;
  double accumulatedResourcesCount = 0;
  Scope tracking;
};

/// Counts one team's units of a type, or of any when that is `None`.
class UnitsQuestData : public BaseQuestData {
 public:
  STORED_FIELDS_EXTENDING(BaseQuestData, unitType, value)

  QuestProgressData Generate() const override { return {0, static_cast<double>(value.Random())}; }

 protected:
  std::string HudTextWithUnit(EraId era, TeamId team) const;
  int CountUnits(EcsFilter& units, TeamId team) const;

 private:
  UnitType unitType{};
  MinMaxInt value;
};

class SpawnQuestData final : public UnitsQuestData {
 public:
  QuestType Type() const override { return QuestType::Spawn; }
  std::string HudText() const override;

 private:
  double TakeCount() override;

  Filter<UnitCreatedEvent> createdUnits;
};

class DefeatQuestData final : public UnitsQuestData {
 public:
  QuestType Type() const override { return QuestType::Defeat; }
  std::string HudText() const override;

 private:
  double TakeCount() override;

  Filter<Unit, Dead, DestroyRequest> fallenUnits;
};

/// Counts the rewarded ads that were watched to their reward.
class WatchAdQuestData final : public BaseQuestData {
 public:
  STORED_FIELDS_EXTENDING(BaseQuestData, watchAdCount)

  QuestType Type() const override { return QuestType::Ad; }
  void Init() override;
  void Shutdown() override { tracking.End(); }
  QuestProgressData Generate() const override { return {0, static_cast<double>(watchAdCount)}; }

 private:
  double TakeCount() override { return std::exchange(videoFinished, 0); }

  int watchAdCount = 0;
  int videoFinished = 0;
  Scope tracking;
};

}  // namespace game
