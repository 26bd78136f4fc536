#pragma once

#include <string>

#include "core/Shared.h"
#include "engine/tween/Ease.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

struct LevelsMapShowAnimationData {
  float Duration = 0;
  float Delay = 0;
  engine::Ease Ease{};
  STORED_FIELDS(Duration, Delay, Ease)
};

struct LevelsMapHideAnimationData {
  float Duration = 0;
  engine::Ease Ease{};
  STORED_FIELDS(Duration, Ease)
};

/// The pictures, places and times of the levels map.
struct LevelsMapData {
  std::string LockedAgeText;
  /// The markers of the current era, of those behind it and of those ahead.
  const Sprite* LevelMarketSprite = nullptr;
  const Sprite* PassedLevelMarkerSprite = nullptr;
  const Sprite* LockedLevelMarkerSprite = nullptr;
  const Sprite* WaypointSprite = nullptr;
  const Sprite* CompletedWaypointSprite = nullptr;
  Color WaypointCompletedColor;
  const Sprite* LockedAgeSprite = nullptr;
  Vec2 LevelNameOffset;
  /// From the middle of a cell to its marker.
  Vec2 LevelMarkerOffset;
  Vec2 LockedLevelBubbleOffset;
  /// From a marker to the bubble beside it.
  Vec2 GoToLevelBubbleOffset;
  Vec2 ComingSoonLevelsMapPartOffset;
  /// The step from dot to dot along each axis; both must be above 0.
  Vec2 DottedLineDelta{1};
  float DelayBeforeDots = 0;
  float DelayBetweenDots = 0;
  float HideLockedLevelMarkerDuration = 0;
  Ease HideLockedLevelMarkerEase{};
  float ShowLevelMarkerDuration = 0;
  Ease ShowLevelMarkerDurationEase{};
  float DelayBeforeBlackHole = 0;
  float BlackHoleAnimationDuration = 0;
  Ease BlackHoleAnimationEase{};
  LevelsMapShowAnimationData CurrentLevelPointerShowData;
  LevelsMapShowAnimationData NextLevelBubbleShowData;
  LevelsMapHideAnimationData NextLevelBubbleHideData;

  STORED_FIELDS(LockedAgeText, LevelMarketSprite, PassedLevelMarkerSprite, LockedLevelMarkerSprite,
                WaypointSprite, CompletedWaypointSprite, WaypointCompletedColor, LockedAgeSprite,
                LevelNameOffset, LevelMarkerOffset, LockedLevelBubbleOffset, GoToLevelBubbleOffset,
                ComingSoonLevelsMapPartOffset, DottedLineDelta, DelayBeforeDots, DelayBetweenDots,
                HideLockedLevelMarkerDuration, HideLockedLevelMarkerEase, ShowLevelMarkerDuration,
                ShowLevelMarkerDurationEase, DelayBeforeBlackHole, BlackHoleAnimationDuration,
                BlackHoleAnimationEase, CurrentLevelPointerShowData, NextLevelBubbleShowData,
                NextLevelBubbleHideData)
};

inline const LevelsMapData& MapData() { return Shared<LevelsMapData>::Get(); }

}  // namespace game
