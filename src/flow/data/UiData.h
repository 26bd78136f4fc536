/*
 * Holds the tuning values of the interface, grouped into sections that UiData gathers. Members
 * named in STORED_FIELDS are the configuration; the other public ones, such as colour texts and
 * ordered maps, are derived from them by Init. UiData::Init passes the call on to the sections
 * that have derived members, so those should be read only afterwards. Sprites and templates are
 * plain pointers that nothing here frees.
 */
#pragma once

#include <string>
#include <vector>

#include "core/MinMax.h"
#include "engine/base/Curve.h"
#include "engine/base/OrderedMap.h"
#include "engine/tween/Ease.h"
#include "flow/data/DataSection.h"
#include "flow/data/ResourceType.h"

namespace engine {
// Declarations are enough, since this header holds only pointers to these classes.
class Sprite;
class Template;
}  // namespace engine

namespace game {

NAMED_ENUM(PopupTextAnimationType, None = 0, FlyUpAndScale = 10, OneLetter = 20);
// The numbers match ResourceType only up to Ticket: 4 is Energy here but GoldCollected there.
// Convert with UiCollectedData::ConvertResourceToCollect, not with a cast.
NAMED_ENUM(CollectedType, None = 0, Gold = 1, Gem = 2, Ticket = 3, Energy = 4);
NAMED_ENUM(EmojiType, None = 0, Smile = 1, Neutral = 2, Aggressive = 3);

/// "RRGGBB", for the colour tags of rich text.
std::string ColorAsText(Color color);

/// World-space offsets of the indicators above objects.
struct WorldUiPositioningData {
  // Shifts along the third axis, whereas the default of BuildingIndicatorOffset shifts along the
  // second.
  Vec3 BuildingResourcesIndicatorOffset{0, 0, 1.3f};
  Vec3 BuildingWarningIndicatorOffset{-1.5f, 0, 0};
  Vec3 NeedWorkerIndicatorOffset;
  Vec3 BuildingIndicatorOffset{0, 7, 0};
  Vec3 ShipIndicatorOffset;
  Vec3 ObstacleIndicatorOffset;
  STORED_FIELDS(BuildingResourcesIndicatorOffset, BuildingWarningIndicatorOffset, NeedWorkerIndicatorOffset,
                BuildingIndicatorOffset, ShipIndicatorOffset, ObstacleIndicatorOffset)
};

// One row of the list that PopupTextData::Init turns into a map, so an animation type should have
// a single row.
struct PopupTextDurationData {
  PopupTextAnimationType AnimationType{};
  float Duration = 0;
  STORED_FIELDS(AnimationType, Duration)
};

// Stores the durations as a private list and offers them to readers as a map by animation type.
class PopupTextData {
 public:
  STORED_FIELDS(GlobalOffset, RewardOffset, DamageOffset, AccumulatedDamageDelay, popupTextDurationData)

  void Init();

  Vec3 GlobalOffset;
  Vec3 RewardOffset;
  Vec3 DamageOffset;
  float AccumulatedDamageDelay = 0;
  // Filled by Init and not stored; empty until then.
  OrderedMap<PopupTextAnimationType, float> DefaultDurations;

 private:
  // The source of DefaultDurations. A later change here shows there only after another Init.
  std::vector<PopupTextDurationData> popupTextDurationData;
};

// A colour without an assigned sprite stays null.
struct UiButtonVisualData {
  const Sprite* GraySprite = nullptr;
  const Sprite* RedSprite = nullptr;
  const Sprite* BlueSprite = nullptr;
  const Sprite* GreenSprite = nullptr;
  const Sprite* YellowSprite = nullptr;
  const Sprite* ViollentSprite = nullptr;
  STORED_FIELDS(GraySprite, RedSprite, BlueSprite, GreenSprite, YellowSprite, ViollentSprite)
};

// Besides colours, this describes a flight by one curve for X and one for Z; no curve is stored
// for Y.
struct BattleUiData {
  Color PlayerHealthBarColor;
  Color EnemyHealthBarColor;
  Color DisabledIconColor;
  Color DisabledTextColor;
  float DelayToFlyCoins = 0;
  float FlyCoinsDuration = 0;
  MinMaxFloat FlyDistanceValue;
  Curve XPositionCurve;
  Curve ZPositionCurve;
  STORED_FIELDS(PlayerHealthBarColor, EnemyHealthBarColor, DisabledIconColor, DisabledTextColor,
                DelayToFlyCoins, FlyCoinsDuration, FlyDistanceValue, XPositionCurve, ZPositionCurve)
};

// Moving and fading are timed separately, both on showing and on hiding, so one may end before the
// other.
struct UpgradePopupBonusData {
  float ShowMoveDuration = 0;
  float ShowFadeDuration = 0;
  float HideMoveDuration = 0;
  float HideFadeDuration = 0;
  float IdleDuration = 0;
  STORED_FIELDS(ShowMoveDuration, ShowFadeDuration, HideMoveDuration, HideFadeDuration, IdleDuration)
};

struct DialogBubbleData {
  float ShowDuration = 0;
  float HideDuration = 0;
  float DelayShowBubble = 0;
  // A whole number, unlike the durations, so a fractional speed cannot be set.
  int CharacterPrintSpeed = 0;
  STORED_FIELDS(ShowDuration, HideDuration, DelayShowBubble, CharacterPrintSpeed)
};

// Most members carry usable defaults, unlike the sections whose times start at 0. The two colours
// start as Color::Clear, and their text forms exist only after Init.
struct UiQuestsPanelData {
  int MaxVisibleQuestsCount = 3;
  float QuestItemShowDuration = 0.4f;
  float FirstQuestItemShowDelay = 0.25f;
  float QuestItemShowDelay = 0.15f;
  // OutBack runs past its target and then settles back, so the value briefly exceeds its end
  // point.
  Ease QuestItemShowEasing = Ease::OutBack;
  float QuestItemShowEasingFactor = 0.9f;
  float DelayBeforeGivingChest = 0.5f;
  float ChestAnimationStrength = 30;
  int ChestAnimationJumpsCount = 2;
  float ClosingAnimationDuration = 0.45f;
  // InBack first pulls away from the target before heading for it, the mirror image of the showing
  // ease.
  Ease ClosingAnimationEasing = Ease::InBack;
  float DelayBeforeMovingItems = 0.05f;
  float MovingItemsAnimationDuration = 0.45f;
  Ease MovingItemsAnimationEasing = Ease::InSine;
  float MovingItemsAnimationEasingFactor = 0.9f;
  // Only red, green and blue reach the text form, so a transparency set here is lost there.
  Color HintProgressNotCompletedColor = Color::Clear;
  Color HintProgressCompletedColor = Color::Clear;
  float HintAnimationDuration = 0.7f;
  float HintCompleteAnimationDuration = 0.8f;
  Ease HintAnimationShowEasing = Ease::InCirc;
  Ease HintAnimationHideEasing = Ease::InCirc;
  float BlinkTime = 10;
  STORED_FIELDS(MaxVisibleQuestsCount, QuestItemShowDuration, FirstQuestItemShowDelay, QuestItemShowDelay,
                QuestItemShowEasing, QuestItemShowEasingFactor, DelayBeforeGivingChest,
                ChestAnimationStrength, ChestAnimationJumpsCount, ClosingAnimationDuration,
                ClosingAnimationEasing, DelayBeforeMovingItems, MovingItemsAnimationDuration,
                MovingItemsAnimationEasing, MovingItemsAnimationEasingFactor, HintProgressNotCompletedColor,
                HintProgressCompletedColor, HintAnimationDuration, HintCompleteAnimationDuration,
                HintAnimationShowEasing, HintAnimationHideEasing, BlinkTime)

  void Init();
  // Derived from the two colours above by Init and not stored; a changed colour needs another
  // Init.
  std::string HintProgressNotCompletedColorAsText;
  std::string HintProgressCompletedColorAsText;
};

// Each colour is kept twice: as a value for drawing and, after Init, as text for rich text tags.
struct UiColorsData {
  Color DefaultColor;
  Color UpgradingColor;
  Color HighlightColor;
  STORED_FIELDS(DefaultColor, UpgradingColor, HighlightColor)

  void Init();
  // These three are empty until Init, and do not follow later changes of the colours.
  std::string DefaultColorAsText;
  std::string UpgradingColorAsText;
  std::string HighlightColorAsText;
};

struct TutorialData {
  float MoveDuration = 0;
  STORED_FIELDS(MoveDuration)
};

// The entry for one collected type. The prefab and both effects start as null.
struct CollectedObject {
  CollectedType Type{};
  const Template* CollectedPrefab = nullptr;
  const Template* SpawnEffect = nullptr;
  const Template* FinishEffect = nullptr;
  float DelayFlyValue = 0;
  STORED_FIELDS(Type, CollectedPrefab, SpawnEffect, FinishEffect, DelayFlyValue)
};

/// The icons that fly to a counter.
class UiCollectedData {
 public:
  STORED_FIELDS(collectedObjects, CollectDuration, CollectVelocityCurve, CreateOffset, MaxCount)

  /// The entry of that type, or else the first.
  const CollectedObject& operator[](CollectedType type) const;
  // Goes through the operator above, so an unlisted type gets the first entry's effect. The result
  // is null if that entry has none.
  const Template* GetSpawnEffect(CollectedType type) const { return (*this)[type].SpawnEffect; }
  const Template* GetFinishEffect(CollectedType type) const { return (*this)[type].FinishEffect; }
  // Static, as the mapping is fixed in code and depends on no stored entry.
  static CollectedType ConvertResourceToCollect(ResourceType type);

  MinMaxFloat CollectDuration;
  Curve CollectVelocityCurve;
  float CreateOffset = 0.075f;
  int MaxCount = 30;

 private:
  // Order matters: the first entry stands in for unlisted types, and of two entries with the same
  // type the earlier one wins. At least one entry is needed, or each lookup throws.
  std::vector<CollectedObject> collectedObjects;
};

struct SmileUnitAnnouncerData {
  MinMaxInt AffectedUnits;
  float MinDistance = 0;
  float Duration = 0;
  // Starts at -1, so an unset value can be told from a reset time of 0.
  float ResetTime = -1;
  Vec3 Offset;
  STORED_FIELDS(AffectedUnits, MinDistance, Duration, ResetTime, Offset)
};

struct TextUnitAnnouncerData {
  // Empty by default, so code that picks a text has to allow for there being none.
  std::vector<std::string> Texts;
  float TriggerValue = 0;
  float Delay = 0;
  Vec3 Offset;
  float ResetTime = -1;
  STORED_FIELDS(Texts, TriggerValue, Delay, Offset, ResetTime)
};

// Two announcers carry texts and a trigger value; the other two carry a range of affected units
// and a distance instead.
struct UnitAnnouncersData {
  TextUnitAnnouncerData AttackAnnouncer;
  TextUnitAnnouncerData BaseDamageAnnouncer;
  SmileUnitAnnouncerData BaseDefeatAnnouncer;
  SmileUnitAnnouncerData UnitDeathAnnouncer;
  STORED_FIELDS(AttackAnnouncer, BaseDamageAnnouncer, BaseDefeatAnnouncer, UnitDeathAnnouncer)
};

struct EmojiData {
  EmojiType Type{};
  // The type is qualified because the member has the same name and would otherwise clash with it
  // inside the struct.
  const engine::Sprite* Sprite = nullptr;
  STORED_FIELDS(Type, Sprite)
};

/// The offsets, colours and animation times of the interface.
struct UiData final : DataSection {
  WorldUiPositioningData WorldUiPositioning;
  PopupTextData PopupText;
  UiButtonVisualData ButtonVisualData;
  // Qualified, like the others whose member shares its type's name, since the member hides the
  // type within this struct.
  game::BattleUiData BattleUiData;
  game::UpgradePopupBonusData UpgradePopupBonusData;
  game::DialogBubbleData DialogBubbleData;
  UiQuestsPanelData QuestsPanel;
  UiColorsData Colors;
  TutorialData Tutorial;
  UiCollectedData Collected;
  UnitAnnouncersData UnitAnnouncers;
  // The source of EmojiDataSet; each emoji type should appear once.
  std::vector<game::EmojiData> EmojiData;
  bool IsDamagePopupTextEnabled = false;
  STORED_FIELDS(WorldUiPositioning, PopupText, ButtonVisualData, BattleUiData, UpgradePopupBonusData,
                DialogBubbleData, QuestsPanel, Colors, Tutorial, Collected, UnitAnnouncers, EmojiData,
                IsDamagePopupTextEnabled)

  void Init() override;
  // Holds copies of the entries by type, so later edits to EmojiData do not show here until Init
  // runs again.
  OrderedMap<EmojiType, game::EmojiData> EmojiDataSet;
};

}  // namespace game
