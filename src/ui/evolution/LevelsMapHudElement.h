#pragma once

#include <vector>

#include "ui/hud/HudElement.h"

namespace engine {
class Button;
class ScrollView;
class Template;
}  // namespace engine

namespace game {

class LevelsMapCell;
class LevelsMapComingSoonPart;
class LevelsMapLayer;
class LevelsMapLevelMarker;
class LevelsMapPointer;
class LevelsMapWaypoint;
class UnlockLevelBubble;

/// The eras of the current timeline as a path that climbs from the first, through which the player evolves.
/// A "position" counts its cells from the bottom; the next universe's, if there is one, follows the last era.
class LevelsMapHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, closeButton, contentView, layerPrefab, eraCellPrefab,
                          universeCellPrefab, comingSoonPrefab, levelMarkerPrefab, pointerPrefab,
                          waypointPrefab, unlockUniverseBubblePrefab, unlockLevelBubblePrefab)

  HudElementType Type() const override { return HudElementType::LevelMap; }
  /// Builds the map of the current timeline.
  void Init() override;
  void Shutdown() override;
  void Show() override;
  /// Refreshes the texts.
  void UpdateView() override;

 private:
  // Building
  void CreateBackgroundLayer();
  void CreateMetaDataLayer();
  void AddWaypoints();
  void AddLevelsMarkers();
  void AddUnlockUniverseBubble();
  void AddUnlockLevelBubble();
  UnlockLevelBubble& AddBubble(const Template& prefab);
  template <class Piece>
  Piece& AddToLayer(const Template& prefab, Vec2 place);
  Vec2 GetMapCellPosition(int position) const;
  Vec2 MarkerPlace(int position) const;

  // Showing where the player stands
  void UpdateBackgroundLayer();
  void UpdateMetaDataLayer();
  void OfferStepFrom(int position);
  void ScrollToStepFrom(int position);

  // The reveal
  void GoToLevelButton_OnClick();
  Tween Climb(int from);
  Tween Arrive(int position);
  void GoToNextLevel();

  Ref<Button> closeButton;
  Ref<ScrollView> contentView;
  const Template* layerPrefab = nullptr;
  const Template* eraCellPrefab = nullptr;
  const Template* universeCellPrefab = nullptr;
  const Template* comingSoonPrefab = nullptr;
  const Template* levelMarkerPrefab = nullptr;
  const Template* pointerPrefab = nullptr;
  const Template* waypointPrefab = nullptr;
  const Template* unlockUniverseBubblePrefab = nullptr;
  const Template* unlockLevelBubblePrefab = nullptr;

  /// All three by position; the dots of a position lead to the next.
  std::vector<Ref<LevelsMapCell>> mapCells;
  std::vector<Ref<LevelsMapLevelMarker>> mapMarkers;
  std::vector<std::vector<Ref<LevelsMapWaypoint>>> mapWaypoints;
  Ref<LevelsMapLayer> metaDataLayer;
  Ref<LevelsMapComingSoonPart> comingSoonLevelsMapPart;
  Ref<LevelsMapPointer> levelsMapPointer;
  Ref<UnlockLevelBubble> unlockLevelBubble;
  Ref<UnlockLevelBubble> unlockUniverseBubble;
  Tween goToNextLevelSequence;
};

}  // namespace game
