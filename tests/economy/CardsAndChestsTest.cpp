/*
 * Drives the card and chest services through a running game and checks what the player ends up
 * owning. Chests are added, generated and claimed by hash, and the claimed rewards reach the card
 * progress and the resources that the tests read back. Several tests restart the game midway, so
 * the same totals must also come out of the save. The last test needs no game and checks the
 * weighted pick by itself.
 */
#include "economy/cards/CardsService.h"
#include "economy/chests/ChestRewardsService.h"
#include "economy/chests/RewardsData.h"
#include "support/GameTest.h"

namespace game {
namespace {

class CardsAndChestsTest : public GameTest {
 protected:
  static CardsService& Cards() { return Shared<CardsService>::Get(); }
  static ChestRewardsService& Chests() { return Shared<ChestRewardsService>::Get(); }
  static void Give(PassiveCardType card, int count) {
    Cards().AddCardReward(Cards().GetCardReward(card, count));
  }

  // Claims by the hash of the generated container and hands that container back, so a test can
  // inspect the rewards after they were paid or try to claim them again.
  static RewardsContainer OpenChest(RewardType kind) {
    Chests().AddRewardChest(kind, 1);
    const RewardsContainer chest = Chests().GenerateReward();
    Chests().ClaimReward(chest.Hash);
    return chest;
  }
  void SaveAndRestart() {
    Runtime().IsSaveProgressAvailable = true;
    Restart();
  }
};

TEST_F(CardsAndChestsTest, ACardOpenedAndRaisedToItsTopInOneFrameCountsOnceAndStopsThere) {
  Start();
  constexpr auto Card = PassiveCardType::SwordOfGoujian;
  const auto& [effect, values] = Cards().PassiveCardsSetByType[Card]->Effects.at(0);
  // 1000 cards and 50 calls are more than the card can use. The calls after the top level must
  // take nothing, so only the summed cost of the levels is missing from the count.
  Give(Card, 1000);
  for (int i = 0; i < 50; ++i) Cards().UpgradeCardLevel(Card);
  RunFrames(1);

  const CardsData& table = Shared<CardsData>::Get();
  EXPECT_EQ(Cards().PassiveCardsProgress[Card].Count,
            1000 - table.GetTotalCardsByLevels(table.CardsLevelCount() - 2));
  EXPECT_FALSE(Cards().AnyCardAvailableForUpgrade());
  // Copied before the restart, because effect and values refer into the card data that the running
  // service holds.
  const float top = values.back();
  const PassiveCardEffectType raised = effect;
  EXPECT_EQ(Runtime().CardEffects[raised], top);
  SaveAndRestart();
  EXPECT_EQ(Runtime().CardEffects[raised], top);
  EXPECT_EQ(Runtime().CardEffects.Count(), 4);
}

TEST_F(CardsAndChestsTest, TheSummonBarGainsOneLevelAtATimeAndStaysFullAtTheTop) {
  Start();
  const SummonData& summon = Shared<RewardsData>::Get().SummonData();
  // Overshoots the first threshold by 500: one level is gained and the 500 carry over.
  Cards().AddSummonProgress(summon.SummonPoints[0] + 500);
  EXPECT_EQ(Save().SummonLevel, 1);
  EXPECT_EQ(Save().SummonProgress, 500);
  // Another 15000 points. At the last level the progress stays at the last threshold instead of
  // carrying over.
  for (int i = 0; i < 30; ++i) Cards().AddSummonProgress(500);
  EXPECT_EQ(Save().SummonLevel, summon.SummonLevels);
  EXPECT_EQ(Save().SummonProgress, summon.SummonPoints.back());
}

TEST_F(CardsAndChestsTest, TheScriptedChestComesOncePaysOnceAndTheStackKeepsItsOrder) {
  Start();
  const RewardsContainer first = OpenChest(RewardType::WoodChest);
  Chests().AddRewardChest(RewardType::GoldChest, 1);
  Chests().AddRewardChest(RewardType::WoodChest, 1);
  // OpenChest has already claimed this hash, so a second claim must neither pay again nor use up
  // one of the two waiting chests.
  Chests().ClaimReward(first.Hash);
  EXPECT_TRUE(first.IsPrepared);
  EXPECT_NE(first.Rewards.at(0)->Icon, nullptr);

  // Each round is checked, because with two chests an order reversed by every save and load would
  // look right again after the second.
  for (int i = 0; i < 2; ++i) {
    SaveAndRestart();
    EXPECT_EQ(Chests().RewardChestsCount(), 2);
    EXPECT_EQ(Chests().LastRewardChestType(), RewardType::WoodChest);
  }
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gem), 10);
  EXPECT_EQ(Cards().PassiveCardsProgress[PassiveCardType::SwordOfGoujian].Count, 2);
  EXPECT_FALSE(Chests().GenerateReward().IsPrepared);
}

TEST_F(CardsAndChestsTest, ChestsCompleteEveryCardWithoutSurplusAndThenGiveCurrency) {
  StartFrom(R"("PreparedClaimRewards": [{"ChestType": 120, "RewardIndex": 9}])");
  for (int i = 0; i < 100; ++i) OpenChest(RewardType::GoldChest);
  for (const auto& [card, progress] : Cards().PassiveCardsProgress) Cards().UpgradeCardLevel(card);
  SaveAndRestart();
  // The card weight falls to zero once no card is needed any more; the limit of 1000 keeps a
  // weight that never does from hanging the test.
  for (int i = 0; i < 1000 && Cards().GetRandomWeight(RewardType::GoldChest) > 0; ++i)
    OpenChest(RewardType::GoldChest);

  for (const auto& [card, progress] : Cards().PassiveCardsProgress) {
    while (Cards().CanUpgradeLevel(card)) Cards().UpgradeCardLevel(card);
    EXPECT_TRUE(Cards().IsTopLevel(card)) << ToString(card);
    // Nothing may be left over at the top, so the chests must have counted the cards already spent
    // on levels as well as those still held.
    EXPECT_EQ(progress.Count, 0) << ToString(card);
  }

  BigDouble gold = Runtime().GetResourceValue(ResourceType::Gold);
  const RewardsContainer chest = OpenChest(RewardType::GoldChest);
  EXPECT_EQ(chest.Rewards.size(), 10);
  for (const auto& reward : chest.Rewards) {
    // The cast to a reference throws on a card, so the test also fails if a chest still gives one.
    const auto& currency = dynamic_cast<const CurrencyReward&>(*reward);
    const CurrencyValue& range = *Shared<RewardsData>::Get().GetCurrencyValue(currency.CurrencyType);
    EXPECT_TRUE(currency.Value >= range.MinValue && currency.Value <= range.MaxValue);
    if (currency.CurrencyType != CurrencyType::Soft) continue;
    EXPECT_EQ(std::fmod(currency.Value.ToDouble(), 5), 0);
    gold += currency.Value;
  }
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gold), gold);
}

TEST_F(CardsAndChestsTest, AChestKeepsToItsLimitAndAnAmountToItsRange) {
  assets.Write("Resources/Data/RewardsData.json", R"({
    "currencyValues": [{"CurrencyType": "Soft", "MinValue": 90, "MaxValue": 110}],
    "rewardChestDatas": [{"RewardChestType": "WoodChest", "CardCount": 60, "LimitedRewardType": "Card", "RewardCountLimit": 2,
      "Rewards": [{"RewardType": "Card"}, {"RewardType": "SoftCurrency", "Weight": 1}]}]})");
  Start();
  // Of the 60 rewards exactly 2 may be cards; a reward that is not a currency counts as one.
  int cardCount = 0;
  for (const auto& reward : OpenChest(RewardType::WoodChest).Rewards) {
    const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
    cardCount += !currency;
    EXPECT_TRUE(!currency || (currency->Value >= 90 && currency->Value <= 110));
  }
  EXPECT_EQ(cardCount, 2);
}

TEST(WeightedPickTest, ARowWithoutWeightIsNeverPicked) {
  // The running sums of the weights are 0, 1, 3, 3. Weight 0 must skip the empty first row, 3
  // still belongs to the third row, and 3.1 lies beyond the total.
  const std::vector<BaseRandomValue> rows{{0}, {1}, {2}, {0}};
  EXPECT_EQ(RowAtWeight(rows, 0), &rows[1]);
  EXPECT_EQ(RowAtWeight(rows, 3), &rows[2]);
  EXPECT_EQ(RowAtWeight(rows, 3.1f), nullptr);
}

}  // namespace

}  // namespace game
