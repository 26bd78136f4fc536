/*
 * Builds the timeline's map from templates, marks where the player stands and plays the step to
 * the next era. Init() lays out the cells first, because the markers, dots and bubbles take their
 * places from them. Show() sets the state for the player's position and offers the next step. A
 * click on a bubble locks the input and runs goToNextLevelSequence, which ends by unlocking it and
 * posting the request to evolve. While that sequence is alive, Show() and UpdateView() leave the
 * pieces to it.
 */
#include "ui/evolution/LevelsMapHudElement.h"

#include "core/entities/EntityExtensions.h"
#include "core/spatial/Team.h"
#include "economy/eras/EraRequests.h"
#include "economy/eras/ErasData.h"
#include "engine/scene/Template.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/evolution/LevelsMapData.h"
#include "ui/evolution/UnlockLevelBubble.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {

namespace {

constexpr float MarkerFlipSeconds = 0.25f;
constexpr float RevealPauseSeconds = 0.5f;

int PlayerPosition() { return Shared<SaveData>::Get().PlayerEraIndex; }
int EraCount() { return static_cast<int>(CurrentTimelineEras().size()); }
const EraData& EraAt(int position) { return Shared<ErasData>::Get()[CurrentTimelineEras().at(position)]; }

// With the player at 2, positions 0 and 1 are passed, 2 is current and 3 onwards are locked, the
// next universe's cell included.
const Sprite* GetLevelMarkerSprite(int position) {
  if (position == PlayerPosition()) return MapData().LevelMarketSprite;
  return position < PlayerPosition() ? MapData().PassedLevelMarkerSprite : MapData().LockedLevelMarkerSprite;
}

void SetChildPosition(const LevelsMapPiece& piece, Vec2 place) {
  piece.UiRectangle().SetAnchoredPosition(place);
}

void CloseButton_OnClick() { ControlPanelHudElement::Get().ReturnToDefaultPanel(); }

}  // namespace

void LevelsMapHudElement::Init() {
  HudElement::Init();
  // Must come before the layer, whose pieces read the positions of finished cells.
  CreateBackgroundLayer();
  CreateMetaDataLayer();
  OnClick(WhileInited(), *closeButton, CloseButton_OnClick);
}

void LevelsMapHudElement::Shutdown() {
  // A reveal ends here, before it could give the input back.
  if (goToNextLevelSequence) Shared<UiService>::Get().EnableInput(this);
  HudElement::Shutdown();
  contentView->Content->Object().DestroyChildren();
  // The objects are destroyed with the content. Init() appends to the marker and waypoint lists,
  // so leftovers would shift every position.
  mapCells.clear();
  mapMarkers.clear();
  mapWaypoints.clear();
}

void LevelsMapHudElement::Show() {
  HudElement::Show();
  KeepFresh(
      WhileShown(), [this] { unlockLevelBubble->UpdateView(); }, runtimeData->ResourceUpdated);
  if (goToNextLevelSequence) return;
  // This also hides both bubbles, so the offer has to come after it.
  UpdateMetaDataLayer();
  ScrollToStepFrom(PlayerPosition());
  OfferStepFrom(PlayerPosition());
  levelsMapPointer->PlayShowAnimation();
}

void LevelsMapHudElement::UpdateView() {
  if (goToNextLevelSequence) return;
  UpdateBackgroundLayer();
  unlockUniverseBubble->UpdateView();
}

void LevelsMapHudElement::CreateBackgroundLayer() {
  SceneObject& content = contentView->Content->Object();
  comingSoonLevelsMapPart = comingSoonPrefab->Instantiate<LevelsMapComingSoonPart>(&content);
  SetChildPosition(*comingSoonLevelsMapPart, MapData().ComingSoonLevelsMapPartOffset);
  comingSoonLevelsMapPart->Object().SetActive(!HasNextTimeline());

  // The layout runs from the top down.
  mapCells.resize(EraCount() + HasNextTimeline());
  // The flag adds one cell to the count: 6 eras and a next timeline make 7 cells, with the
  // universe at position 6.
  if (HasNextTimeline()) {
    mapCells.back() = universeCellPrefab->Instantiate<LevelsMapCell>(&content);
    mapCells.back()->AgeLabel->SetText(NextUniverseName());
  }
  // Created from the last era to the first, so that position 0 lands at the bottom.
  for (int position = EraCount() - 1; position >= 0; --position) {
    mapCells[position] = eraCellPrefab->Instantiate<LevelsMapCell>(&content);
  }
  // Forces the layout now, since the markers read the cells' anchored positions right after this.
  Canvases::Get().Rebuild(content);
}

void LevelsMapHudElement::CreateMetaDataLayer() {
  metaDataLayer = layerPrefab->Instantiate<LevelsMapLayer>(&contentView->Content->Object());
  AddWaypoints();
  AddLevelsMarkers();
  AddUnlockUniverseBubble();
  AddUnlockLevelBubble();
}

void LevelsMapHudElement::AddLevelsMarkers() {
  for (int position = 0; position < std::ssize(mapCells); ++position) {
    mapMarkers.emplace_back(AddToLayer<LevelsMapLevelMarker>(*levelMarkerPrefab, MarkerPlace(position)));
  }
  // Placed later by UpdateMetaDataLayer(), as the bubbles are by OfferStepFrom().
  levelsMapPointer = AddToLayer<LevelsMapPointer>(*pointerPrefab, {});
}

void LevelsMapHudElement::AddUnlockUniverseBubble() {
  unlockUniverseBubble = AddBubble(*unlockUniverseBubblePrefab);
}

void LevelsMapHudElement::AddUnlockLevelBubble() { unlockLevelBubble = AddBubble(*unlockLevelBubblePrefab); }

void LevelsMapHudElement::AddWaypoints() {
  // One path per pair of neighbours, so there is one list of dots fewer than there are cells.
  for (int position = 0; position + 1 < std::ssize(mapCells); ++position) {
    const Vec2 start = MarkerPlace(position);
    const Vec2 way = MarkerPlace(position + 1) - start;
    // A way of (60, 80) with a delta of 30 on both axes gives a step of (18, 24), 30 long. Dots
    // then stand at 0, 30, 60 and 90 of the 100, the first on the marker itself. A zero step would
    // never end the loop.
    const Vec2 step = Vec2(Normalized(Vec3(way, 0))) * MapData().DottedLineDelta;
    auto& dots = mapWaypoints.emplace_back();
    for (Vec2 gone; glm::length(gone) < glm::length(way); gone += step) {
      dots.emplace_back(AddToLayer<LevelsMapWaypoint>(*waypointPrefab, start + gone));
    }
  }
}

UnlockLevelBubble& LevelsMapHudElement::AddBubble(const Template& prefab) {
  auto& bubble = AddToLayer<UnlockLevelBubble>(prefab, {});
  bubble.Init();
  // Both bubbles lead to the same handler, which works out the target from the player's position.
  bubble.GoToLevel.Subscribe(*this, [this] { GoToLevelButton_OnClick(); });
  return bubble;
}

template <class Piece>
Piece& LevelsMapHudElement::AddToLayer(const Template& prefab, Vec2 place) {
  auto& piece = prefab.Instantiate<Piece>(&metaDataLayer->Object());
  SetChildPosition(piece, place);
  return piece;
}

Vec2 LevelsMapHudElement::GetMapCellPosition(int position) const {
  // Cells and the layer's pieces are both anchored at the content's top-left corner.
  return mapCells[position]->UiRectangle().AnchoredPosition();
}

Vec2 LevelsMapHudElement::MarkerPlace(int position) const {
  return GetMapCellPosition(position) + MapData().LevelMarkerOffset;
}

void LevelsMapHudElement::UpdateBackgroundLayer() {
  // Stops at the eras; the universe's cell keeps the text it got when it was created.
  for (int position = 0; position < EraCount(); ++position) {
    LevelsMapCell& cell = *mapCells[position];
    // The era right after the player's is shown too: at position 2, cells 0 to 3 are open and 4
    // onwards locked.
    position > PlayerPosition() + 1 ? cell.ShowLocked() : cell.ShowEra(EraAt(position));
  }
}

void LevelsMapHudElement::UpdateMetaDataLayer() {
  for (int position = 0; position < std::ssize(mapMarkers); ++position) {
    mapMarkers[position]->SetSprite(GetLevelMarkerSprite(position));
  }
  for (int position = 0; position < std::ssize(mapWaypoints); ++position) {
    // A path counts as completed when it starts below the player, so at position 2 those from 0
    // and 1 do.
    for (const auto& dot : mapWaypoints[position]) dot->Init(position < PlayerPosition());
  }
  SetChildPosition(*levelsMapPointer, MarkerPlace(PlayerPosition()));
  unlockLevelBubble->HideAtOnce();
  unlockUniverseBubble->HideAtOnce();
}

void LevelsMapHudElement::OfferStepFrom(int position) {
  const int next = position + 1;
  // Nothing follows the top cell, so no bubble is offered there.
  if (next >= std::ssize(mapCells)) return;
  // A next position equal to EraCount() is the universe's cell.
  UnlockLevelBubble& bubble = next < EraCount() ? *unlockLevelBubble : *unlockUniverseBubble;
  SetChildPosition(bubble, MarkerPlace(next) + MapData().GoToLevelBubbleOffset);
  bubble.PlayShowAnimation();
  bubble.UpdateView();
}

void LevelsMapHudElement::ScrollToStepFrom(int position) {
  // No path starts at the top cell, so there is no dot to aim at.
  if (position >= std::ssize(mapWaypoints)) return contentView->ScrollToTop();
  const auto& dots = mapWaypoints[position];
  // Aims at the middle dot, index 2 of 5, to bring the whole step into view.
  contentView->ScrollTo(dots.at(dots.size() / 2)->UiRectangle());
}

void LevelsMapHudElement::GoToLevelButton_OnClick() {
  SoundHelper::PlayUiSound(SoundId::UiButtonDoubleClick);
  // Stays off until GoToNextLevel() or, if the map closes first, Shutdown() turns it on again.
  Shared<UiService>::Get().DisableInput(this);
  for (const auto& bubble : {unlockLevelBubble, unlockUniverseBubble}) {
    if (bubble->IsShow()) bubble->PlayHideAnimation();
  }

  // The saved era index does not change during the reveal, so the steps below get their positions
  // as arguments.
  const int next = PlayerPosition() + 1;
  goToNextLevelSequence.Kill();
  const Tween step = goToNextLevelSequence = NewSequence(WhileInited());
  step.AppendInterval(MapData().DelayBeforeDots).Append(Climb(next - 1)).Append(Arrive(next));
  // With 6 eras and the player at 2, the step goes to 3 and uncovers 4. On the way to the last era
  // or the universe there is no further era to uncover.
  if (next + 1 < EraCount()) {
    step.Append(mapCells[next + 1]->Reveal(EraAt(next + 1))).AppendInterval(RevealPauseSeconds);
  }
  step.AppendCall([this, next] { OfferStepFrom(next); }).AppendCall([this] { GoToNextLevel(); });
}

Tween LevelsMapHudElement::Climb(int from) {
  const Tween climb = NewSequence(*this);
  for (const auto& dot : mapWaypoints[from]) {
    climb.AppendCall([dot] { dot->PlayCompleteAnimation(); }).AppendInterval(MapData().DelayBetweenDots);
  }
  // Read before anything else is inserted, so that the pointer and the scroll take as long as the
  // dots: 8 dots at 0.1 seconds make 0.8.
  const float seconds = climb.Duration();
  climb.Insert(0, TweenAnchoredPosition(levelsMapPointer->UiRectangle(), MarkerPlace(from + 1), seconds));

  // The view climbs too, so that the era about to be revealed is in sight.
  const float scrollStart = contentView->NormalizedPosition();
  // Jumps to the target only to measure it; the start is restored below, and the tween then covers
  // the distance.
  ScrollToStepFrom(from + 1);
  const float scrollEnd = contentView->NormalizedPosition();
  const auto scroll = [this](float position) { contentView->SetNormalizedPosition(position); };
  scroll(scrollStart);
  climb.Insert(0, TweenValue(*this, scrollStart, scrollEnd, seconds, scroll).Eased(Ease::InOutSine));

  const auto& marker = mapMarkers[from];
  // The marker shrinks for 0.25 seconds, changes its sprite at scale 0 and grows back by 0.5.
  return climb.Insert(0, TweenScale(marker->Object(), 0, MarkerFlipSeconds))
      .InsertCall(MarkerFlipSeconds, [marker] { marker->SetSprite(MapData().PassedLevelMarkerSprite); })
      .Insert(MarkerFlipSeconds, TweenScale(marker->Object(), 1, MarkerFlipSeconds));
}

// Turns the locked marker into the current one; the sprite is swapped between the two tweens, at
// scale 0, where the change cannot be seen.
Tween LevelsMapHudElement::Arrive(int position) {
  const LevelsMapData& data = MapData();
  const auto& marker = mapMarkers[position];
  return NewSequence(*this)
      .Append(TweenScale(marker->Object(), 0, data.HideLockedLevelMarkerDuration)
                  .Eased(data.HideLockedLevelMarkerEase))
      .AppendCall([marker] { marker->SetSprite(MapData().LevelMarketSprite); })
      .Append(TweenScale(marker->Object(), 1, data.ShowLevelMarkerDuration)
                  .Eased(data.ShowLevelMarkerDurationEase));
}

void LevelsMapHudElement::GoToNextLevel() {
  // Returns the input that GoToLevelButton_OnClick() took. The evolution itself is only requested
  // here, not carried out.
  Shared<UiService>::Get().EnableInput(this);
  Post(GoToNextEraRequest{TeamId::Player});
}

}  // namespace game
