/*
 * Plays the daily quests through their two views, the card and the panel, which must pay a claim
 * only once between them. The tests start with chosen quests and a goal, advance progress by play
 * or by writing the counts directly, then compare what the UI shows with the quest service and the
 * gem stock. A second fixture runs over several screen shapes and looks for anything that overlaps
 * the card.
 */
#include "economy/QuestsTest.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

class QuestsUiTest : public QuestsTest {
 protected:
  QuestsUiTest() { platform.Settings.FrameRate = 20; }

  static double RewardOf(QuestId id) {
    return Shared<QuestsData>::Get().QuestIdsSet[id]->ResourceReward.ToDouble();
  }

  void CompleteActiveQuest() {
    // Writes the count directly instead of playing for it, then runs on for the UI to pick it up.
    // There must be an active quest.
    QuestProgressData& count = Quests().ProgressDataSet[Quests().ActiveBaseQuestData->Id];
    count.CurrentCount = count.TotalCount;
    RunSeconds(0.6f);
  }

  void ExpectPanelListsTheVisibleQuests() {
    RunSeconds(2);
    std::vector<std::string> listed;
    std::vector<std::string> expected;
    for (const auto& row :
         Scenes::Get().FindObject("QuestsPanel")->FindChild("Panel/Body/List/Content")->Children()) {
      // Inactive rows stay among the children and are skipped; the order of the active ones
      // matters.
      if (row->IsActive()) listed.push_back(row->FindChild("Face/Title")->GetComponent<Label>().Text());
    }
    for (QuestId id : Quests().VisibleQuestIds) {
      expected.push_back(Shared<QuestsData>::Get().QuestIdsSet[id]->TitleText());
    }
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(Ui().IsInputEnabled());
  }
};

using QuestsUiLongTest = QuestsUiTest;

TEST_F(QuestsUiLongTest, BattleQuestsAreEarnedByPlayingAndClaimedOnTheCard) {
  for (QuestId id : {QuestId::CollectMeat, QuestId::SpawnMelee, QuestId::DefeatAny, QuestId::CollectGold}) {
    // The food that a battle starts with counts too.
    const int goal = id == QuestId::CollectMeat ? 12 : 2;
    // Each pass has to start over without gems, or the exact stock check below would fail.
    StartWith({id, QuestId::WatchAd}, goal);
    Tap("StartBattleButton");
    EXPECT_FALSE(CanTap("ClaimQuest"));
    // Up to 180 rounds of buying a unit and clearing offers or ads out of the way; TryTap lets a
    // button be absent.
    for (int second = 0; second < 180 && !CanTap("ClaimQuest"); ++second) {
      for (const char* button : {"BuyType1", "NoThanks", "CloseAd"})
        player.TryTap(Target::Object(button), 0.1f);
      RunSeconds(1);
    }
    EXPECT_TRUE(Shows(fmt::format("{0}/{0}", goal))) << ToString(id);
    Tap("ClaimQuest");
    RunSeconds(0.2f);
    EXPECT_EQ(Stock(ResourceType::Gem), RewardOf(id));
    EXPECT_TRUE(Shows("Daily Quests 2/2") && Shows("Watch an ad"));
  }
}

TEST_F(QuestsUiTest, OnlyACompletedQuestPaysAndOnlyOnceFromEitherPlace) {
  platform.Settings.ScreenSize = {540, 1320};  // Tall enough to show the card above the open panel.
  StartWith({QuestId::SpawnAny, QuestId::DefeatHeavy}, 3);
  Tap("OpenQuests");
  ExpectPanelListsTheVisibleQuests();
  EXPECT_TRUE(Shows("Daily Quests: 5/5") && Shows("0/3"));
  // 2.9 of 3 must neither round up to 3/3 nor unlock the claim.
  Quests().ProgressDataSet[QuestId::SpawnAny].CurrentCount = 2.9;
  RunSeconds(0.6f);
  EXPECT_FALSE(Shows("3/3")) << "a fraction short of the goal";
  EXPECT_FALSE(CanTap("ClaimQuest"));

  CompleteActiveQuest();
  // Both points are taken before the first press, since a claim may take the buttons away. Two
  // presses in the panel and one on the card then follow with no frame run by the loop, and must
  // pay one reward.
  const Vec2 inPanel = *player.WaitFor(Target::Object("QuestsPanel/ClaimQuest")).TouchPoint;
  const Vec2 onCard = *player.WaitFor(Target::Object("DailyQuests/ClaimQuest")).TouchPoint;
  for (Vec2 place : {inPanel, inPanel, onCard}) {
    platform.Press(place);
    platform.Release(place);
  }
  ExpectPanelListsTheVisibleQuests();
  EXPECT_EQ(Stock(ResourceType::Gem), RewardOf(QuestId::SpawnAny));
  EXPECT_TRUE(Shows("Daily Quests: 4/5"));

  // A second tap on OpenQuests closes the panel, so the next quest is claimed from the card.
  Tap("OpenQuests");
  player.WaitFor(Target::Object("StartBattleButton"));
  CompleteActiveQuest();
  Tap("DailyQuests/ClaimQuest");
  Tap("OpenQuests");
  ExpectPanelListsTheVisibleQuests();
  EXPECT_EQ(Stock(ResourceType::Gem), RewardOf(QuestId::SpawnAny) + RewardOf(QuestId::DefeatHeavy));
  EXPECT_TRUE(Shows("All done!"));
  EXPECT_FALSE(player.See(Target::Object("ClaimQuest")));
}

TEST_F(QuestsUiTest, AnAdAndNoTicketRenewsTheQuestsOnceTheQuotaIsUsedUp) {
  StartWith({QuestId::SpawnAny, QuestId::WatchAd}, 3);
  Runtime().ChangeResourceValue(ResourceType::Ticket, 1);
  // Claiming the last quest uses up the quota and brings the refresh button; a completed but
  // unclaimed quest does not. The ticket must survive, as renewing takes an ad even when one is
  // held.
  Quests().QuestsLeft = 1;
  Tap("OpenQuests");
  CompleteActiveQuest();
  EXPECT_FALSE(Shows("DAILY QUESTS COMPLETED"));
  Tap("QuestsPanel/ClaimQuest");
  Tap("RefreshQuests");
  WatchAd();
  ExpectPanelListsTheVisibleQuests();
  EXPECT_TRUE(Shows("Daily Quests: 5/5"));
  EXPECT_EQ(Stock(ResourceType::Ticket), 1);
}

TEST_F(QuestsUiTest, AnAdForABoosterCompletesTheAdQuest) {
  StartWith({QuestId::WatchAd}, 1);
  Tap("StartBattleButton");
  Tap("GetFood");
  WatchAd();
  Tap("ClaimQuest");
  EXPECT_EQ(Stock(ResourceType::Gem), RewardOf(QuestId::WatchAd));
}

TEST_F(QuestsUiTest, TheOpenPanelCountsDownToFiveAcrossADaylightSavingChangeAndThenRenews) {
  const TimeZoneOverride zone("CET-1CEST,M3.5.0,M10.5.0/3");
  using namespace std::chrono;
  // Clocks go from 02:00 to 03:00 that night, so 03:00 UTC is 05:00 local time. Ten hours earlier,
  // 17:00 UTC, is still 18:00 winter time: 11 hours by the clock face, 10 in truth.
  const auto reset = sys_days(year(2026) / 3 / 29) + hours(3);
  platform.Settings.Now = reset - hours(10);
  StartFrom(R"("ProfitableBattleCount": 4)");
  Quests().QuestsLeft = 0;
  Tap("OpenQuests");
  RunSeconds(2);
  EXPECT_TRUE(Shows("09:59:")) << "from 18:00 to 05:00 of a night that is an hour short";

  platform.Settings.Now = reset - seconds(1);
  // The half second left is cut down to 00:00:00; the next call runs 2 seconds, past the reset.
  RunSeconds(0.5f);
  EXPECT_TRUE(Shows("00:00:00"));
  ExpectPanelListsTheVisibleQuests();
  EXPECT_TRUE(Shows("Daily Quests: 5/5"));
}

/// The card among the panels of the base and over the battlefield, on screens from 3:4 to 9:21.
class QuestCardLayoutTest : public QuestsUiTest, public testing::WithParamInterface<Vec2> {
 protected:
  // Finds the card by its claim button. The panel has a ClaimQuest of its own under another path,
  // so the whole ending is compared.
  static std::optional<UiSighting> Card(const std::vector<UiSighting>& sightings) {
    const auto card = std::ranges::find_if(sightings, [](const UiSighting& sighting) {
      return sighting.Object->Path().ends_with("DailyQuests/Card/ClaimQuest") && sighting.IsOnScreen;
    });
    return card == sightings.end() ? std::nullopt : std::optional(*card);
  }
  // Throws when the card is not on screen, which fails the test.
  static float CardHeight() { return Card(InspectUi()).value().ScreenRect.Size().y; }

  /// Whatever else shows, and lies over or under the card while it shows.
  static std::vector<std::string> MetByCard(bool (*isOfInterest)(const UiSighting&)) {
    // One snapshot serves for the card and its neighbours. Without a card on screen the result is
    // empty, so a panel may also hide the card.
    const std::vector<UiSighting> sightings = InspectUi();
    const std::optional<UiSighting> card = Card(sightings);
    std::vector<std::string> met;
    if (!card) return met;
    for (const UiSighting& other : sightings) {
      const bool isOfCard = other.Object->Path().find("/DailyQuests/") != std::string::npos;
      if (isOfCard || !other.IsOnScreen || !isOfInterest(other)) continue;
      if (!other.ScreenRect.Intersection(card->ScreenRect).IsEmpty()) met.push_back(other.Object->Path());
    }
    return met;
  }
  static bool IsAnything(const UiSighting&) { return true; }
  static bool IsOnBattlefield(const UiSighting& sighting) {
    return !sighting.Object->Path().starts_with("Ui/");
  }
};

TEST_P(QuestCardLayoutTest, TheCardStaysWholeBesideEveryPanelAndClearOfTheBasesBarsWhileItBlinks) {
  platform.Settings.ScreenSize = GetParam();
  StartWith({QuestId::DefeatAny, QuestId::WatchAd}, 3);
  const float height = CardHeight();
  for (const char* tab : {"UpgradesTab", "DungeonsTab", "MapTab", "CardsTab", "BankTab", "OpenQuests"}) {
    Tap(tab);
    RunSeconds(1);
    EXPECT_THAT(MetByCard(IsAnything), testing::IsEmpty()) << tab;
    // OpenQuests closes its own panel; the other tabs are left through BattleTab. The std::string
    // makes == compare text and not pointers.
    Tap(tab == std::string("OpenQuests") ? "OpenQuests" : "BattleTab");
    RunSeconds(1);
  }
  EXPECT_THAT(MetByCard(IsAnything), testing::IsEmpty());

  Tap("StartBattleButton");
  RunSeconds(4);
  CompleteActiveQuest();
  float tallest = 0;
  // 20 frames at 20 a second make one second, in which the card has to grow past 1.1 times its
  // resting height.
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_THAT(MetByCard(IsOnBattlefield), testing::IsEmpty()) << frame;
    tallest = std::max(tallest, CardHeight());
    RunFrames(1);
  }
  EXPECT_GT(tallest, height * 1.1f) << "The card blinked";
}

// At a width of 540 these heights give 3:4, 9:16, 6:13 and 9:21. GoogleTest accepts only letters,
// digits and underscores in suffixes such as Height720.
INSTANTIATE_TEST_SUITE_P(Shapes, QuestCardLayoutTest,
                         testing::Values(Vec2(540, 720), Vec2(540, 960), Vec2(540, 1170), Vec2(540, 1260)),
                         [](const auto& info) { return fmt::format("Height{}", info.param.y); });

}  // namespace
}  // namespace game
