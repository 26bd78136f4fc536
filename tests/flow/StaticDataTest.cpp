/*
 * Checks how text from sheets and JSON becomes values: which cells parse, which are refused, and
 * what the complaint says. Each test feeds literal input to a parser or data table and compares
 * the outcome.
 */
#include "flow/data/EconomicsData.h"
#include "flow/data/ParsingHelper.h"
#include "flow/data/TimelinesData.h"
#include "flow/data/UiData.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using StaticDataTest = EngineTest;

TEST_F(StaticDataTest, CellsAreCleanedAndMalformedOnesRefused) {
  using namespace ParsingHelper;
  EXPECT_EQ(ParseInt("1 234\u00A0567"), 1234567);
  EXPECT_EQ(ParseInt(""), 0);
  EXPECT_EQ(ParseBigDouble("1.5E400"), BigDouble(1.5, 400));
  EXPECT_EQ(ParseTimePoint("1:05"), 65);
  EXPECT_TRUE(ParseBool(" TRUE"));
  EXPECT_EQ(ParsePrice("Gem", "5"), (Price{ResourceType::Gem, 5}));
  // Unlike the bool above, a resource name is not trimmed. It gives None and a logged error
  // instead of a throw; of the two spaces in the message, one belongs to the cell.
  EXPECT_EQ(ParseResourceType(" Gold"), ResourceType::None);
  EXPECT_THAT(log.Errors, testing::ElementsAre("ParseResourceType: unknown reward type name  Gold"));
  EXPECT_ANY_THROW(ParseInt("1.5"));
  EXPECT_ANY_THROW(ParseFloat("nan"));
  EXPECT_ANY_THROW(ParseTimePoint("10:05"));
}

TEST_F(StaticDataTest, AFaultInASheetIsReportedWithItsPlace) {
  // The place counts the header: in the first sheet the timeline jumps from 1 to 3 on the third
  // line.
  const std::pair<const char*, const char*> cases[] = {
      {"Timeline,Era\n1,Era1_1\n3,Era1_2\n", "Timelines.csv:3"},
      {"Timeline,Era\n1,Era9\n", "Era9"},
      {"Timeline,Era,Typo\n1,Era1_1,x\n", "Typo"}};
  for (const auto& [sheet, complaint] : cases) {
    folder.Write("Resources/Sheets/Main/Timelines.csv", sheet);
    EXPECT_THROW_WITH(TimelinesData().ReadSheet(), complaint);
  }
}

TEST_F(StaticDataTest, LookUpsFallBackToTheNearestRow) {
  const auto offline = Read<OfflineRewardData>(
      Json::Parse(R"({"offlineRewardLevelDatas": [{"MaxTimeValue": 2}, {"MaxTimeValue": 4}]})", "offline"));
  EXPECT_EQ(offline[-1].MaxTimeValue, 2);
  EXPECT_EQ(offline[9].MaxTimeValue, 4);
  // Channels are clamped to 0..1, 0.5 becomes 127.5 and rounds to 128 (80 in hex), and alpha is
  // left out.
  EXPECT_EQ(ColorAsText({2, 0.5f, -1, 0}), "FF8000");
}

}  // namespace

}  // namespace game
