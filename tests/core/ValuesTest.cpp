/*
 * Checks the value types and helper functions that need no running world: shared slots, number and
 * time formats, ranges, geometry, texts, shuffling and the wallet. Most tests feed literal inputs
 * and compare exact results, chosen at the edges where rounding, clamping or a change of unit sets
 * in. The shared slot test expects its slot to be empty when it begins.
 */
#include <gmock/gmock.h>

#include "core/IdleGameFormat.h"
#include "core/MinMax.h"
#include "core/Shared.h"
#include "core/timers/Timer.h"
#include "core/utilities/Collections.h"
#include "core/utilities/InspectorAttributes.h"
#include "core/utilities/MathHelper.h"
#include "core/utilities/StringExtensions.h"
#include "economy/currency/CurrencyService.h"

namespace game {
namespace {

TEST(SharedTest, ASlotKeepsItsLastInstanceAndNeverDangles) {
  EXPECT_THROW(Shared<Scope>::Get(), std::logic_error);
  Scope first;
  Shared<Scope>::Set(first);
  {
    Scope second;
    Shared<Scope>::Set(second);
    EXPECT_EQ(Shared<Scope>::Find(), &second);
  }
  // The slot empties when its instance dies. It does not fall back to the first one, although that
  // is still alive.
  EXPECT_FALSE(Shared<Scope>::Has());

  // Emplace makes the slot the owner, so resetting the slots destroys the instance too.
  const Ref owned = &Shared<Scope>::Emplace();
  ResetSharedSlots();
  EXPECT_FALSE(owned);
}

TEST(IdleGameFormatTest, WritesAtMostThreeDigitsAndASuffix) {
  // Below 1000 the fraction is cut off. From there the suffix is chosen before rounding to two
  // decimals, so 999999 gives 1000.00 K and not 1 M. The two-letter suffixes skip a letter: 1e39
  // is eight thousandfold steps after aa, yet reads aj. Past az come asterisks, even for an
  // exponent too large for 32 bits, and a negative amount gets no suffix.
  const std::pair<BigDouble, const char*> cases[]{{0, "0"},
                                                  {0.004, "0"},
                                                  {999.7, "999"},
                                                  {1000, "1 K"},
                                                  {1500, "1.50 K"},
                                                  {1999, "2.00 K"},
                                                  {999999, "1000.00 K"},
                                                  {1234567, "1.23 M"},
                                                  {1e15, "1 aa"},
                                                  {1e39, "1 aj"},
                                                  {1e89, "100 az"},
                                                  {1e90, "1 **"},
                                                  {-1500, "-1500"},
                                                  {{1, 3'000'000'000'000}, "1 **"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(ToIdleGameFormat(amount), text);
  EXPECT_EQ(ToIdleGameFormat(999.7, true), "999.70");
  EXPECT_EQ(ToIdleGameFormat(5, true), "5");
}

TEST(TimeFormatTest, WritesTheTwoLeadingParts) {
  // Rounding comes before the split into parts: 59.9996 becomes 60 s and so 1m 0s. For 90000 s,
  // which is 25 hours, only the hour beyond the full day is written.
  const std::tuple<float, const char*, const char*> cases[]{
      {75, "1m 15s", "1m 15s"}, {120, "2m 0s", "2m"},   {59.9996f, "1m 0s", "1m"},
      {3660, "1h 1m", "1h 1m"}, {90000, "1h 0m", "1h"}, {3599.9998f, "1h 0m", "1h"}};
  for (const auto& [seconds, full, truncated] : cases) {
    EXPECT_EQ(TimerExtensions::ToTimeFormat(seconds), full);
    EXPECT_EQ(TimerExtensions::ToTimeFormatWithTruncate(seconds), truncated);
  }
}

TEST(MinMaxTest, ClampsTheParameterAndRoundsEachKindItsOwnWay) {
  EXPECT_EQ((MinMaxInt{2, 5}.Lerp(2)), 5);
  // The same -2.5 becomes -2 here and -3 in the curve version below, whose single key holds the
  // curve at 0.5.
  EXPECT_EQ((MinMaxInt{-5, 0}.Lerp(0.5f)), -2);
  EXPECT_EQ((MinMaxIntCurveValue{-5, 0, 0, {{{0, 0.5f}}}}.Lerp(1)), -3);
  EXPECT_EQ((MinMaxColor32{{0, 0, 255, 255}, {255, 255, 0, 255}}.Lerp(0.5f)), Color32(127, 127, 127, 255));
  // The upper bound is exclusive, so 3 is the only possible draw.
  for (int i = 0; i < 20; ++i) EXPECT_EQ((MinMaxInt{3, 4}.Random()), 3);
}

TEST(UtilitiesTest, Geometry) {
  for (auto [n, size] : {std::pair{0, 2}, {2, 2}, {3, 4}, {1024, 1024}}) {
    EXPECT_EQ(MathHelper::GetPowerOfTwoSize(n), size);
  }
  // Size (2, 4) reaches 1 along x and 2 along z from the centre. Points on the edge are inside and
  // height is ignored.
  EXPECT_TRUE(MathHelper::IsInQuadXZ({0, 5, 0}, Vec2(2, 4), {1, 100, -2}));
  EXPECT_FALSE(MathHelper::IsInQuadXZ({0, 5, 0}, Vec2(2, 4), {1.01f, 0, 0}));
  // Halves go to the even neighbour.
  EXPECT_EQ(Vector3Extensions::Round({2.5f, 3.5f, -2.5f}, 0), Vec3(2, 4, -2));

  const Vec3 corners[]{{1, 1, 1}, {4, 1, 1}, {1, 3, 1}, {1, 1, 2}};
  const std::uint32_t faces[]{0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2};
  // A corner with legs 3, 2 and 1 has the volume 3 * 2 * 1 / 6 = 1. It lies away from the origin,
  // so the result must not depend on position.
  EXPECT_NEAR(MeshExtensions::Volume(corners, faces), 1, 1e-5);
}

TEST(UtilitiesTest, Texts) {
  using namespace StringExtensions;
  EXPECT_EQ(ToPascalCase("my HTML_parser 2d"), "MyHtmlParser2D");
  // A hyphen is dropped without starting a new word, unlike a space or an underscore, while a
  // digit does start one.
  EXPECT_EQ(ToPascalCase("XMLFile-ab ABC1x"), "XmlFileabAbc1X");
  EXPECT_THAT(SplitCamelCase("FirstAttackUI"), testing::ElementsAre("First", "Attack", "UI"));
  EXPECT_EQ(AsNameInWords("maxHP now"), "Max H P now");
  EXPECT_EQ(GetLevenshteinDistance("kitten", "sitting"), 3);
  EXPECT_EQ(GetLevenshteinDistance("", "abc"), 3);
  EXPECT_EQ(FixLineEndings("a\nb\r\n"), "a\r\nb\r\n");
}

TEST(UtilitiesTest, AShuffleReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 300; ++i) {
    std::vector list{1, 2, 3};
    ListExtensions::Shuffle(list);
    orders.insert(list);
  }
  // With 300 fair shuffles, the chance of missing a given order is (5/6)^300, practically nil.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(UtilitiesTest, ADropdownListsAnEnumerationsMembers) {
  const auto items = DropdownAttribute::OfConstants<CurrencyType>().Items();
  EXPECT_THAT(items.at(2), testing::FieldsAre("Hard", "2", ""));
}

TEST(CurrencyServiceTest, KeepsOnlySoftCurrencyFractionalAndRefusesAnOverdraft) {
  CurrencyService wallet;
  wallet.Init();
  wallet.AddCurrency(CurrencyType::Hard, 2.6);
  wallet.AddCurrency(CurrencyType::Soft, 2.5);
  EXPECT_EQ(wallet.HardCurrency().ToDouble(), 3);
  // Hard currency is rounded on both sides: 2.6 was stored as 3, and a price of 3.4 also counts as
  // 3.
  EXPECT_TRUE(wallet.IsEnoughCurrency(CurrencyType::Hard, 3.4));

  Scope listener;
  int updates = 0;
  wallet.CurrencyUpdated.Subscribe(listener, [&](CurrencyType) { ++updates; });
  EXPECT_FALSE(wallet.TryReduceCurrencyValue(CurrencyType::Soft, 3));
  EXPECT_TRUE(wallet.TryReduceCurrencyValue(CurrencyType::Soft, 2));
  EXPECT_EQ(wallet.SoftCurrency().ToDouble(), 0.5);
  // The refused payment sends no update, and both additions came before the subscription.
  EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace game
