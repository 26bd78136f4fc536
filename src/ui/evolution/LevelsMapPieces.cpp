/*
 * Fills the pieces of the levels map with era data and scales them in and out. Sprites, colours
 * and timings come from the shared map data, names and dates from the translated era data. The pop
 * helpers return their tween, so a caller can keep it or chain onto it.
 */
#include "ui/evolution/LevelsMapPieces.h"

#include "core/Shared.h"
#include "economy/eras/ErasData.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/evolution/LevelsMapData.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

UiRect& LevelsMapPiece::UiRectangle() const { return UiRect::Of(Object()); }

// The scale drops to zero at once rather than when the tween starts, so the piece stays out of
// sight during `data.Delay`.
Tween LevelsMapPiece::PopIn(const LevelsMapShowAnimationData& data) {
  Object().SetLocalScale(Vec3(0));
  return TweenScale(Object(), 1, data.Duration).Delayed(data.Delay).Eased(data.Ease);
}

// Starts from full scale whatever the current one is, so a piece that is still growing jumps to 1
// before it shrinks.
Tween LevelsMapPiece::PopOut(const LevelsMapHideAnimationData& data) {
  Object().SetLocalScale(Vec3(1));
  return TweenScale(Object(), 0, data.Duration).Eased(data.Ease);
}

void LevelsMapCell::ShowEra(const EraData& era) {
  MapImage->Sprite = era.EraSprite;
  AgeLabel->SetText(Translate(era.Name));
  DateLabel->SetText(Translate(era.Date));
}

void LevelsMapCell::ShowLocked() {
  MapImage->Sprite = MapData().LockedAgeSprite;
  AgeLabel->SetText(MapData().LockedAgeText);
  DateLabel->SetText(MapData().LockedAgeText);
}

// Takes 0.5 seconds: 0.25 to shrink the picture, then 0.25 in which it grows while both texts are
// typed. The sprite changes at scale zero, where the swap can't be seen. The callback holds `era`
// by reference, so the era must outlive the sequence.
Tween LevelsMapCell::Reveal(const EraData& era) {
  constexpr float StepSeconds = 0.25f;
  constexpr const char* Scramble = "???";
  return NewSequence(*this)
      .Append(TweenScale(MapImage->Object(), 0, StepSeconds))
      .AppendCall([this, &era] { MapImage->Sprite = era.EraSprite; })
      .Append(TweenScale(MapImage->Object(), 1, StepSeconds))
      .Join(TweenText(*AgeLabel, Translate(era.Name), StepSeconds, Scramble))
      .Join(TweenText(*DateLabel, Translate(era.Date), StepSeconds, Scramble));
}

void LevelsMapLevelMarker::SetSprite(const Sprite* sprite) {
  LevelMarkerImage->Sprite = sprite;
  LevelMarkerImage->SetNativeSize();
}

// Sets both sprite and colour in either case, so a later call fully replaces the earlier state.
void LevelsMapWaypoint::Init(bool isCompleted) {
  image->Sprite = isCompleted ? MapData().CompletedWaypointSprite : MapData().WaypointSprite;
  image->Color = isCompleted ? MapData().WaypointCompletedColor : Color::White;
}

void LevelsMapPointer::PlayShowAnimation() { PopIn(MapData().CurrentLevelPointerShowData); }

void LockedLevelBubble::OnCreate() { Object().SetLocalScale(Vec3(0)); }
void LockedLevelBubble::PlayShowAnimation() { PopIn(MapData().NextLevelBubbleShowData); }
void LockedLevelBubble::PlayHideAnimation() { PopOut(MapData().NextLevelBubbleHideData); }

}  // namespace game
