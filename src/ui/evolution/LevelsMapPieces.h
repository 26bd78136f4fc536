#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Label;
class Sprite;
class UiRect;
}  // namespace engine

namespace game {

class EraData;
struct LevelsMapHideAnimationData;
struct LevelsMapShowAnimationData;

/// The root of one of the templates that the levels map is put together from.
class LevelsMapPiece : public Component {
 public:
  UiRect& UiRectangle() const;

 protected:
  /// Grows from nothing, and shrinks to nothing.
  Tween PopIn(const LevelsMapShowAnimationData& data);
  Tween PopOut(const LevelsMapHideAnimationData& data);
};

/// An era's picture, name and date; or the next universe's.
class LevelsMapCell final : public LevelsMapPiece {
 public:
  STORED_FIELDS(AgeLabel, DateLabel, MapImage)

  void ShowEra(const EraData& era);
  void ShowLocked();
  /// Swaps the picture for the era's and types its name and date in.
  Tween Reveal(const EraData& era);

  Ref<Label> AgeLabel;
  Ref<Label> DateLabel;
  Ref<Image> MapImage;
};

class LevelsMapLevelMarker final : public LevelsMapPiece {
 public:
  STORED_FIELDS(LevelMarkerImage)

  void SetSprite(const Sprite* sprite);

  Ref<Image> LevelMarkerImage;
};

/// A dot of the line between two markers.
class LevelsMapWaypoint final : public LevelsMapPiece {
 public:
  STORED_FIELDS(image)

  void Init(bool isCompleted);
  void PlayCompleteAnimation() { Init(true); }

 private:
  Ref<Image> image;
};

/// Stands on the marker of the player's era.
class LevelsMapPointer final : public LevelsMapPiece {
 public:
  void PlayShowAnimation();
};

/// A bubble without a button.
class LockedLevelBubble final : public LevelsMapPiece {
 public:
  void PlayShowAnimation();
  void PlayHideAnimation();

 private:
  void OnCreate() override;
};

class LevelsMapLevelName final : public LevelsMapPiece {
 public:
  STORED_FIELDS(LevelNameText)

  Ref<Label> LevelNameText;
};

/// Lies over the cells and holds the markers, dots, pointer and bubbles.
class LevelsMapLayer final : public LevelsMapPiece {};
/// What closes the last timeline's map at its top.
class LevelsMapComingSoonPart final : public LevelsMapPiece {};
class LevelsMapBlackHole final : public LevelsMapPiece {};

}  // namespace game
