#pragma once

#include "engine/base/BigDouble.h"
#include "flow/data/HudElementType.h"
#include "flow/data/ResourceType.h"
#include "flow/data/SequenceId.h"
#include "flow/state/GameplayState.h"
#include "ui/narrative/NarrativeTrigger.h"
#include "ui/screens/TutorialButtonId.h"

namespace game {

class HybridEntity;

class GameStartedTrigger final : public NarrativeTrigger {
 public:
  bool IsTrue() const override { return true; }
};

/// At least so many battles have paid.
class BattleCountTrigger final : public NarrativeTrigger {
 public:
  STORED_FIELDS(battleCount)
  bool IsTrue() const override;

 private:
  int battleCount = 0;
};

/// The timeline has been reached, or else both eras.
class ErasTrigger final : public NarrativeTrigger {
 public:
  STORED_FIELDS(minTimelineIndex, minPlayerEraIndex, minEnemyEraIndex)
  bool IsTrue() const override;

 private:
  int minTimelineIndex = 0;
  int minPlayerEraIndex = 0;
  int minEnemyEraIndex = 0;
};

class GameplayStateTrigger final : public NarrativeTrigger {
 public:
  STORED_FIELDS(trigger)
  bool IsTrue() const override;

 private:
  GameplayState trigger{};
};

/// An element counts as shown once it has arrived, and as hidden from the moment it starts to leave.
class HudElementVisibilityTrigger final : public NarrativeTrigger {
 public:
  STORED_FIELDS(HudElementType, IsShown)
  bool IsTrue() const override;

  game::HudElementType HudElementType{};
  bool IsShown = false;
};

class SequenceCompletedTrigger final : public NarrativeTrigger {
 public:
  STORED_FIELDS(SequenceId)
  bool IsTrue() const override;

  game::SequenceId SequenceId{};
};

/// Every one of the objects has been destroyed.
class ObstacleCleanTrigger final : public NarrativeTrigger {
 public:
  STORED_FIELDS(TargetEntities)
  bool IsTrue() const override;

  std::vector<Ref<HybridEntity>> TargetEntities;
};

/// The player holds at least so much.
class ResourcesCountTrigger final : public NarrativeTrigger {
 public:
  STORED_FIELDS(resourceType, value)
  bool IsTrue() const override;

 private:
  ResourceType resourceType{};
  BigDouble value;
};

class TutorialButtonActiveTrigger final : public NarrativeTrigger {
 public:
  STORED_FIELDS(TutorialButtonId)
  bool IsTrue() const override;

  game::TutorialButtonId TutorialButtonId{};
};

class AllScreensHideTrigger final : public NarrativeTrigger {
 public:
  bool IsTrue() const override;
};

}  // namespace game
