/*
 * Checks what the player sees of hits, deaths and threats: flashes, numbers, health bars, debris,
 * cries and emoji. The fixture starts the presentation systems in a bare world with one prefab
 * that serves as unit and building alike. `Spawn` makes an entity of it, and `Hit` does the part
 * of the fight by lowering health and posting the event that the systems react to. The tests then
 * run frames and inspect the entities and images that result.
 */
#include "battle/camera/CameraSettings.h"
#include "battle/health/Health.h"
#include "battle/movement/Movable.h"
#include "battle/session/Battlefield.h"
#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/CleanupSequenceOwnerSystem.h"
#include "core/lifecycle/LifetimeSystem.h"
#include "core/spatial/Team.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/animation/ChangeAnimationSystem.h"
#include "presentation/announcers/UnitAnnouncersSystem.h"
#include "presentation/appear/VfxDestructionSystem.h"
#include "presentation/bounce/BounceSystem.h"
#include "presentation/emoji/EmojiIndicatorSystem.h"
#include "presentation/flash/FlashableSystem.h"
#include "presentation/haptics/Vibration.h"
#include "presentation/healthbars/HealthBarIndicatorSystem.h"
#include "presentation/hits/TakenDamagePopupTextSystem.h"
#include "presentation/hits/TakenDamageVisualEffectSystem.h"
#include "presentation/popups/PopupTextSystem.h"
#include "support/WorldTest.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/screens/WorldSpaceUiService.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The game's indicators and their settings, over a stand-in for units and buildings.
class FeedbackTest : public WorldTest {
 protected:
  FeedbackTest() {
    // The times and sizes here are what the tests count on: a flash takes 0.05 + 0.2 + 0.05 = 0.3
    // s, and a bounce grows the body by 0.5, from 1 to 1.5.
    DefinePrefab(PrefabId::UnitPlayerMelee, R"({
      "Components": {
        "HybridEntity": {}, "TransformableProvider": {}, "TakenDamagePopupTextOwnerProvider": {},
        "HealthBarOwnerProvider": {"HealthBarPoint": "Anchor"},
        "FlashableProvider": {"Renderers": ["Body"], "FlashColor": "#ffffff", "FlashesCount": 1,
                              "FlashStartDuration": 0.05, "FlashDuration": 0.2, "FlashEndDuration": 0.05},
        "BounceProvider": {"TargetTransform": "Body", "ScaleTarget": 0.5, "IncreaseScaleTarget": true,
                           "BounceCount": 1, "Duration": 0.2}},
      "Children": {"Anchor": {"Position": [0, 2, 0]},
                   "Body": {"Components": {"ModelRenderer": {"Model": "shared/Coin"}}}}})");
    // Put in place before the systems start, since no scene supplies this service here.
    Shared<WorldSpaceUiService>::Set(
        Build(R"({"Components": {"WorldSpaceUiService": {}}})").GetComponent<WorldSpaceUiService>());
    LocalizationSheets::Get().Read();
    Runtime().GameplayState = GameplayState::Battle;
    StartSystems<VfxDestructionSystem, UnitAnnouncersSystem, HealthBarIndicatorSystem,
                 TakenDamagePopupTextSystem, TakenDamageVisualEffectSystem, EmojiIndicatorSystem,
                 PopupTextSystem, BounceSystem, ChangeAnimationSystem, LifetimeSystem, FlashableSystem,
                 CleanupSequenceOwnerSystem, DestroySystem>();
  }

  // `Kind` is the component that makes the entity a `Unit` or a `Building`; all else is the same
  // for both.
  template <class Kind = Unit>
  static int Spawn(TeamId team = TeamId::Enemy, float x = 0) {
    const int entity = FactoryHelper::Produce(PrefabId::UnitPlayerMelee, {x, 0, 0}).Entity();
    AddComponent<Kind>(entity);
    AddComponent(entity, Team{team});
    // With 100 as full health, damage reads as a percentage in the tests.
    AddComponent(entity, Health{100, 100});
    AddComponent(entity, AttackTargetCustomPoint{ObjectOf(entity)});
    return entity;
  }

  /// Deals the damage and runs one frame with its event.
  void Hit(int target, double damage, DamageTakenEvent hit = {}) {
    // No system here subtracts damage, so health is lowered by hand. Exactly 0 counts as dead.
    if ((GetComponent<Health>(target).CurrentHealth -= damage) <= 0) AddComponent<Dead>(target);
    hit.Target = Pack(target);
    hit.Damage = damage;
    const int event = Post(hit);
    RunFrames(1);
    // Removed after its one frame, or the next frame would count the same hit again.
    Dispose(event);
  }

  static std::vector<std::string> Popups() {
    std::vector<std::string> texts;
    const Filter<PopupText> popups;
    for (int entity : *popups) texts.push_back(GetComponent<PopupText>(entity).TextLabel->Text());
    return texts;
  }

  static std::vector<float> EmojiPlaces(EmojiType type, const UiData& data) {
    std::vector<float> places;
    for (int entity : *Filter<EmojiIndicator>()) {
      // The sprite tells which emoji is shown, so entries of other types are passed over.
      if (GetComponent<EmojiIndicator>(entity).EmojiImage->Sprite != data.EmojiDataSet[type].Sprite) continue;
      // The place along x identifies the unit, which is why tests spawn theirs at different
      // places.
      places.push_back(PositionOf(entity).x);
    }
    return places;
  }

  static ModelRenderer& BodyOf(int entity) { return *ObjectOf(entity).FindInChildren<ModelRenderer>(); }

  // A reference into the shared data, so that what a test sets here reaches the systems.
  UiData& uiData = LoadShared<UiData>("Data/UiData");
};

TEST_F(FeedbackTest, AHitFlashesAndBouncesOnceAndASplashDoesNeither) {
  const int unit = Spawn();
  // The flag marks the hit as one that must not flash, as splash damage does.
  Hit(unit, 1, {.IsFlashEffectDisabled = true});
  RunSeconds(0.1f);
  EXPECT_EQ(BodyOf(unit).Emission, Color::Black);

  Hit(unit, 1);
  RunSeconds(0.1f);
  // Lands 0.1 s into the first flash of 0.3 s. The body must still show one full glow and one peak
  // of 1.5, not a second bounce on top of the first.
  Hit(unit, 1);
  RunSeconds(0.08f);
  EXPECT_EQ(BodyOf(unit).Emission, Color::White);
  EXPECT_NEAR(BodyOf(unit).Object().LocalScale().x, 1.5, 0.03);

  // Long enough for both effects to end, after which colour and scale must be exactly those at
  // rest.
  RunSeconds(0.3f);
  EXPECT_EQ(BodyOf(unit).Emission, Color::Black);
  EXPECT_EQ(BodyOf(unit).Object().LocalScale(), Vec3(1));
}

TEST_F(FeedbackTest, AnObjectRecycledRightAfterAHitKeepsNoGlowScaleBarOrNumber) {
  const int first = Spawn();
  const ModelRenderer& body = BodyOf(first);
  Hit(first, 30);
  RunSeconds(0.1f);
  // The object has to be recycled in the middle of its flash, or the test would show nothing.
  ASSERT_NE(body.Emission, Color::Black);
  AddComponent<DestroyRequest>(first);
  RunFrames(1);
  // The bar, the pending number and the running effects are entities too, and must go with their
  // owner.
  EXPECT_EQ(CurrentWorld().AliveCount(), 0);

  const int second = Spawn();
  // The pool must hand out the same body again for the checks below to mean anything.
  ASSERT_EQ(&BodyOf(second), &body);
  // Watches for 40 frames, as an effect left over from the first life could strike late. The new
  // unit is unhurt, so neither a bar nor a number is due.
  for (int frame = 0; frame < 40; ++frame) {
    ASSERT_EQ(body.Emission, Color::Black);
    ASSERT_EQ(body.Object().LocalScale(), Vec3(1));
    RunFrames(1);
    ASSERT_FALSE(ObjectOf(second).FindInChildren<Image>()) << "a bar shows";
    ASSERT_THAT(Popups(), IsEmpty());
  }
}

TEST_F(FeedbackTest, NumbersSumEachKindOfDamageThenRiseAndGo) {
  const int unit = Spawn();
  // Three hits of 4 by fire add up to one "12", while ice keeps a sum of its own, "5". The 7 of
  // the unique effect gets no number.
  for (int i = 0; i < 3; ++i) Hit(unit, 4, {.DamageType = DamageType::Fire});
  Hit(unit, 5, {.DamageType = DamageType::Ice});
  Hit(unit, 7, {.IsUniqueEffect = true});
  // Nothing shows while the sums are still being gathered.
  EXPECT_THAT(Popups(), IsEmpty());
  RunSeconds(uiData.PopupText.AccumulatedDamageDelay + 0.1f);
  EXPECT_THAT(Popups(), UnorderedElementsAre("12", "5"));
  // The unit stands at height 0, so a number above its starting offset has already risen.
  EXPECT_GT(PositionOf(FirstOf<PopupText>()).y, uiData.PopupText.DamageOffset.y);

  RunSeconds(uiData.PopupText.DefaultDurations[PopupTextAnimationType::FlyUpAndScale]);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(FeedbackTest, ALineIsTypedWithoutWaitingForSpacesAndItsLabelComesBackWhole) {
  // Shared among four letters and not the space, 0.28 s gives each 0.07 s. At 0.25 s the third
  // letter is out, and the fourth, due at 0.28 s, is still transparent.
  Post(CreatePopupTextRequest{
      .Value = "a bcd", .CustomTime = 0.28f, .AnimationTypeType = PopupTextAnimationType::OneLetter});
  RunSeconds(0.25f);
  Label& label = *GetComponent<PopupText>(FirstOf<PopupText>()).TextLabel;
  EXPECT_EQ(label.LookOf(2).Color.A, 1);
  EXPECT_EQ(label.LookOf(3).Color.A, 0);

  // Brings the time to 0.35 s, past the end of the line, so that its label is free for the next
  // text.
  RunSeconds(0.1f);
  Post(CreatePopupTextRequest{.Value = "a bcd"});
  RunFrames(2);
  // Only if the label is the same one can it have kept the look of the typed line.
  ASSERT_EQ(GetComponent<PopupText>(FirstOf<PopupText>()).TextLabel, &label);
  EXPECT_EQ(label.LookOf(3).Color.A, 1);
  EXPECT_EQ(label.LookOf(3).Offset, Vec3());
}

TEST_F(FeedbackTest, ABarShowsOnceItsOwnerIsHurtAndTrailsTheDamage) {
  const int unit = Spawn();
  // Damage this slight must not bring up a bar.
  Hit(unit, 0.00005);
  EXPECT_FALSE(ObjectOf(unit).FindInChildren<Image>());

  Hit(unit, 60);
  const auto& bar = GetComponent<HealthBarIndicator>(FirstOf<HealthBarIndicator>());
  const Image* front = bar.FrontProgressBar->Object().FindInChildren<Image>();
  EXPECT_TRUE(front->IsRunning());
  // The front bar drops at once to 40 of 100, whereas the back one is still above 0.9 after a
  // frame and needs time to follow.
  EXPECT_NEAR(front->FillAmount, 0.4, 0.01);
  EXPECT_EQ(front->Color, uiData.BattleUiData.EnemyHealthBarColor);
  EXPECT_GT(bar.BackProgressBar->ProgressBarFill, 0.9);
  RunSeconds(2);
  EXPECT_NEAR(bar.BackProgressBar->ProgressBarFill, 0.4, 0.01);
  Hit(unit, 20);
  EXPECT_NEAR(front->FillAmount, 0.2, 0.01);
  RunSeconds(2);
  EXPECT_NEAR(bar.BackProgressBar->ProgressBarFill, 0.2, 0.01);
  // Full health hides the bar but keeps it: `front` refers to the same image when the next hit
  // shows it again.
  GetComponent<Health>(unit).CurrentHealth = 100;
  RunFrames(2);
  EXPECT_FALSE(front->IsRunning());
  Hit(unit, 50);
  EXPECT_TRUE(front->IsRunning());
  EXPECT_NEAR(front->FillAmount, 0.5, 0.01);

  // Takes health from 50 to -50; a dead owner's bar is removed, not just hidden.
  Hit(unit, 100);
  EXPECT_EQ(CountOf<HealthBarIndicator>(), 0);
}

TEST_F(FeedbackTest, AHitBuildingThrowsDebrisAndOnlyThePlayersShakesTheCamera) {
  const int base = Spawn<Building>(TeamId::Player);
  GetComponent<HealthBarOwner>(base).IsVisibleText = true;
  Hit(base, 1);
  EXPECT_EQ(GetComponent<HealthBarIndicator>(FirstOf<HealthBarIndicator>()).Text->PlainText(), " 99");
  Hit(Spawn<Building>(TeamId::Enemy), 1);
  // The counts add up over both hits, since the requests stay in the world: debris and vibration
  // from each building, a shake from the player's alone.
  EXPECT_EQ(CountOf<Vfx>(), 2);
  EXPECT_EQ(CountOf<PlayVibrationRequest>(), 2);
  EXPECT_EQ(CountOf<CameraShakeRequest>(), 1);

  Post(DestroyAllVfxRequest{});
  RunFrames(1);
  EXPECT_EQ(CountOf<Vfx>(), 0);
}

TEST_F(FeedbackTest, TheBattleCryComesOnceABattleInThePlayersLanguage) {
  uiData.UnitAnnouncers.AttackAnnouncer = {.Texts = {"Announcer.Cry1"}, .TriggerValue = 1, .Delay = 0.5f};
  LocalizationSheets::Get().SetLanguage("ru");
  Spawn(TeamId::Enemy, 5);
  Spawn(TeamId::Player, 0);
  const int leader = Spawn(TeamId::Player, 2);
  Spawn(TeamId::Player, 3);
  RunFrames(5);
  ASSERT_THAT(Popups(), ElementsAre("В атаку!"));
  EXPECT_EQ(GetComponent<Lifetime>(FirstOf<PopupText>()).TotalTime, 5);
  // Of the players' units at 0, 2 and 3, the cry follows the one at 2, not the foremost.
  EXPECT_EQ(Unpack(GetComponent<Follow>(FirstOf<PopupText>()).FollowingPackedEntity), leader);

  // The reset allows another cry. The first lasts 5 s and is still there, hence two.
  Post(ResetUnitAnnouncersRequest{});
  RunFrames(5);
  EXPECT_EQ(Popups().size(), 2u);
}

TEST_F(FeedbackTest, ABadlyDamagedBuildingIsTauntedOnceACoolDown) {
  // Leaves the taunts as the only texts that `Popups` can find.
  uiData.IsDamagePopupTextEnabled = false;
  uiData.UnitAnnouncers.BaseDamageAnnouncer = {{"Announcer.Taunt2"}, 0.5f, 1, {3, 0, 0}, 1};
  const int base = Spawn<Building>(TeamId::Enemy, 9);
  // 51 of 100 is still above the limit of 0.5. The next hit reaches 50 and sets off the taunt, and
  // the one after it falls into the cool-down.
  Hit(base, 49);
  EXPECT_THAT(Popups(), IsEmpty());
  Hit(base, 1);
  Hit(base, 1);
  ASSERT_THAT(Popups(), ElementsAre("<size=10>Open up!"));
  // For an enemy building the offset of 3 points towards smaller x: 9 - 3 = 6.
  EXPECT_EQ(PositionOf(FirstOf<PopupText>()).x, 6);
  // Once the cool-down of a second is over, a further hit brings a second taunt beside the first.
  RunSeconds(1);
  Hit(base, 1);
  EXPECT_EQ(Popups().size(), 2u);
}

TEST_F(FeedbackTest, UnhurtComradesRageForAWhileAndWinnersSmileUntilTheFieldIsCleared) {
  const SmileUnitAnnouncerData everyone{
      .AffectedUnits = {9, 9}, .MinDistance = 1, .Duration = 0.5f, .ResetTime = 9};
  uiData.UnitAnnouncers.UnitDeathAnnouncer = uiData.UnitAnnouncers.BaseDefeatAnnouncer = everyone;
  for (float x : {2.0f, 2.5f, 4.0f}) Spawn(TeamId::Enemy, x);
  // This one is hurt, so it must not rage with the others.
  Hit(Spawn(TeamId::Enemy, 6), 1);
  Spawn(TeamId::Player, -3);
  Hit(Spawn(), 100);
  // A second death within the reset time of 9 s must add no more faces.
  Hit(Spawn(), 100);
  // The unit at 2.5 is left out because it stands only 0.5 from the one at 2, and the least
  // distance is 1. The one at -3 belongs to the other team.
  EXPECT_THAT(EmojiPlaces(EmojiType::Aggressive, uiData), ElementsAre(2, 4));

  Hit(Spawn<Building>(TeamId::Enemy), 100);
  // The rage, set to last 0.5 s, is over by now, while the winner's smile stays until the request
  // below.
  RunSeconds(2);
  EXPECT_THAT(EmojiPlaces(EmojiType::Aggressive, uiData), IsEmpty());
  EXPECT_THAT(EmojiPlaces(EmojiType::Smile, uiData), ElementsAre(-3));
  Post(DestroyAllEmojiRequest{});
  RunFrames(1);
  EXPECT_EQ(CountOf<EmojiIndicator>(), 0);
}

TEST_F(FeedbackTest, AnOwnersEmojiIsHiddenUntilAskedForAndLeavesWithIt) {
  const int unit = Spawn();
  AddComponent(unit, EmojiIndicatorOwner{ObjectOf(unit)});
  RunSeconds(0.5f);
  const SceneObject& face = GetComponent<EmojiIndicator>(FirstOf<EmojiIndicator>()).EmojiImage->Object();
  // The emoji exists from the start and is hidden by a scale of 0.
  EXPECT_EQ(face.LocalScale().x, 0);
  AddComponent(unit, ChangeEmojiRequest{EmojiType::Neutral});
  RunSeconds(0.5f);
  // At least 1 rather than exactly 1, which leaves room for a face drawn larger than its plain
  // size.
  EXPECT_GE(face.LocalScale().x, 1);

  AddComponent<DestroyRequest>(unit);
  RunFrames(1);
  // An empty world shows that the emoji's entity went together with its owner's.
  EXPECT_EQ(CurrentWorld().AliveCount(), 0);
}

}  // namespace
}  // namespace game
