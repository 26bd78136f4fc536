/*
 * Plays daily quests from a prepared save and checks when they appear, what they count, how they
 * pay and when they are renewed. Events such as gold gained, units spawned or killed and ads
 * watched reach the active quest, whose count is read back from the saved progress. The first
 * quest given to StartWith is the active one, and the next takes over after it is claimed. Frames
 * are run after each change, since requests and counts are handled there.
 */
#include "battle/damage/Damage.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "economy/QuestsTest.h"
#include "economy/quests/QuestsData.h"
#include "sdk/ads/AdsService.h"

namespace game {
namespace {

class DailyQuestsTest : public QuestsTest {
 protected:
  // Creates six units, one of each type for each team, in a row from z = -2 to z = 3. The frames
  // let the requests be carried out before the caller looks for the units.
  void CreateUnitsOfEveryKind() {
    float z = -3;
    for (TeamId team : {TeamId::Player, TeamId::Enemy}) {
      for (UnitType type : {UnitType::Type1, UnitType::Type2, UnitType::Type3}) {
        Post(CreateUnitRequest{&Shared<EraUnitsData>::Get().Get(EraId::Era1_1, type, team), {0, 0, ++z}});
      }
    }
    RunFrames(3);
  }
};

TEST_F(DailyQuestsTest, QuestsStartWithTheFourthProfitableBattle) {
  StartFrom(R"("ProfitableBattleCount": 3)");
  EXPECT_TRUE(Quests().GeneratedQuestsIds.empty());
  EXPECT_TRUE(Runtime().IsAllQuestsAreClaimed);

  ++Save().ProfitableBattleCount;
  RunFrames(2);
  // The size is taken as a signed number because QuestsLeft is compared with it.
  EXPECT_GT(std::ssize(Quests().GeneratedQuestsIds), Quests().QuestsLeft);
  EXPECT_EQ(Quests().VisibleQuestIds.size(), 3);
  EXPECT_FALSE(Runtime().IsAllQuestsAreClaimed);
  for (const auto& quest : Shared<QuestsData>::Get().Quests()) {
    EXPECT_GT(quest->Generate().TotalCount, 0) << quest->HudText();
    EXPECT_FALSE(quest->HudText().starts_with("Quest."));
  }
}

TEST_F(DailyQuestsTest, TheGoldOfABattleLeftUnfinishedCountsWhenTheNextStartCreditsIt) {
  // The pending gold is 7 times 10 to the power of 2, so 700. The goal of 6e9 keeps the quest from
  // filling up.
  StartWith(
      {QuestId::CollectGold}, 6e9,
      R"("PendingBattleResult": {"GoldCollected": {"Mantissa": 7, "Exponent": 2}, "IsCounted": true}, )");
  RunFrames(2);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gold), 700);
  EXPECT_EQ(CountOf(QuestId::CollectGold), 700);
  // Another start must not credit the same battle again, which would give 1400.
  Restart();
  EXPECT_EQ(CountOf(QuestId::CollectGold), 700);
}

TEST_F(DailyQuestsTest, GoldCountsGainsBeyondAnIntAndTheQuestPaysOnce) {
  StartWith({QuestId::CollectGold, QuestId::SpawnAny}, 6e9);
  Runtime().IncrementResourceValue(ResourceType::Gold, 5e9);
  // Spending must not lower the count: it ends at 5e9 + 50, although the player holds 100 less.
  Runtime().TryDecrementResourceValue(ResourceType::Gold, 100);
  Runtime().IncrementResourceValue(ResourceType::Gold, 50);
  RunFrames(1);
  Runtime().IsSaveProgressAvailable = true;
  Restart();
  EXPECT_EQ(CountOf(QuestId::CollectGold), 5e9 + 50);
  EXPECT_FALSE(TryClaimQuest(QuestId::CollectGold));

  // The gains now add up to more than 10e9, but the count stops at the goal of 6e9.
  Runtime().IncrementResourceValue(ResourceType::Gold, 5e9);
  RunFrames(2);
  EXPECT_EQ(CountOf(QuestId::CollectGold), 6e9);
  EXPECT_TRUE(TryClaimQuest(QuestId::CollectGold));
  EXPECT_FALSE(TryClaimQuest(QuestId::CollectGold));
  RunFrames(1);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gem),
            Shared<QuestsData>::Get().QuestIdsSet[QuestId::CollectGold]->ResourceReward);
  EXPECT_EQ(Quests().QuestsLeft, 4);
  EXPECT_EQ(Quests().ActiveBaseQuestData->Id, QuestId::SpawnAny);
}

TEST_F(DailyQuestsTest, UnitQuestsCountTheirOwnTeamAndTypeWhileActive) {
  const std::pair<QuestId, int> cases[] = {
      {QuestId::SpawnAny, 3}, {QuestId::SpawnHeavy, 1}, {QuestId::DefeatAny, 3}, {QuestId::DefeatRanged, 1}};
  for (const auto& [quest, expected] : cases) {
    // Each case starts from a new save. SpawnMelee stands second in the list, so it must stay at 0
    // although units of every type are spawned.
    StartWith({quest, QuestId::SpawnMelee}, 10);
    CreateUnitsOfEveryKind();
    for (int unit : *Filter<Unit>()) Post(InstantKillRequest{Pack(unit)});
    RunUntil([] { return Filter<Unit>()->IsEmpty(); }, 5);
    EXPECT_EQ(CountOf(quest), expected) << ToString(quest);
    EXPECT_EQ(CountOf(QuestId::SpawnMelee), 0);
  }
}

TEST_F(DailyQuestsTest, AResetStopsTheOldQuestListening) {
  StartWith({QuestId::WatchAd}, 5);
  const Event<>& watched = Shared<AdsService>::Get().OnRewardVideoFinished;
  // Taken while the ad quest is active, so it includes that quest's subscription; the reset must
  // remove just this one.
  const int listeners = watched.SubscriberCount();
  watched.Raise();
  RunFrames(2);
  EXPECT_EQ(CountOf(QuestId::WatchAd), 1);

  Post(ResetDailyQuestRequest{});
  RunFrames(1);
  EXPECT_EQ(watched.SubscriberCount(), listeners - 1);
  EXPECT_EQ(Quests().ActiveBaseQuestData->Id, Quests().GeneratedQuestsIds.at(0));
}

TEST_F(DailyQuestsTest, TheDayTurnsAtFiveLocalTimeAcrossADaylightSavingChange) {
  // Central European time: one hour ahead of UTC, two from the last Sunday of March to the last
  // Sunday of October. It is set before the start, so that the game computes its local times in
  // it.
  const TimeZoneOverride zone("CET-1CEST,M3.5.0,M10.5.0/3");
  using namespace std::chrono;
  platform.Settings.Now = sys_days(year(2026) / 3 / 28) + hours(11);
  StartFrom(R"("ProfitableBattleCount": 4)");
  // Differs from the full 5, so that a renewal shows.
  Quests().QuestsLeft = 1;
  Runtime().IsSaveProgressAvailable = true;
  Restart();

  // Summer time began that night, so 03:00 UTC is 05:00 local time and the clock stands one second
  // before the reset. With the winter offset the reset would come an hour late. 0.9 s stay short
  // of it and 0.2 s more pass it.
  platform.Settings.Now = sys_days(year(2026) / 3 / 29) + hours(3) - seconds(1);
  RunSeconds(0.9f);
  EXPECT_EQ(Quests().QuestsLeft, 1);
  RunSeconds(0.2f);
  EXPECT_EQ(Quests().QuestsLeft, 5);
  EXPECT_EQ(Quests().NextResetTimeLocal->ToString(), "2026-03-30T05:00:00+02:00");
}

TEST_F(DailyQuestsTest, ATemplateThatCannotBeFilledIsRefusedAtLoad) {
  // The template asks for two Ad quests while the data holds one.
  assets.Write(
      "Resources/Data/QuestsData.json",
      R"({"quests": [{"Type": "WatchAdQuestData", "Id": "WatchAd"}], "generateTemplates": [{"Quests": ["Ad", "Ad"]}]})");
  EXPECT_THAT([this] { Start(); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("2 quests of the type Ad")));
}

}  // namespace

}  // namespace game
