/*
 * Flies currency icons to the HUD and checks what they deliver, what the counter shows meanwhile
 * and what a teardown leaves behind. Fly clears isComplete and the service's callback sets it, so
 * the tests run frames until it turns true. A flight moves only the display: the stock changes
 * separately, through Runtime().
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "ui/currency/BaseResourceLabel.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

class FlyingCurrencyTest : public GameTest {
 protected:
  /// Notes what the icons bring.
  struct Recorder final : ICollectHudElement {
    // Borrows the gold counter's transform, so that the icons have somewhere to fly while their
    // shares go to the recorder.
    SceneObject& FlyTransform() const override { return GoldCounter().FlyTransform(); }
    void ManualUpdate(BigDouble value) override { Shares.push_back(value.ToDouble()); }
    std::vector<double> Shares;
  };

  FlyingCurrencyTest() { Start(); }

  static UiCollectCurrencyService& Service() { return Shared<UiCollectCurrencyService>::Get(); }
  static HudService& Hud() { return Shared<HudService>::Get(); }
  static BaseResourceLabel& GoldCounter() {
    return *Hud().GetHudElement<BaseResourceLabel>(HudElementType::GoldResource);
  }
  static std::string GoldText() { return GoldCounter().Object().FindInChildren<Label>()->Text(); }

  void Fly(ResourceType type, int value, int count) {
    isComplete = false;
    Service().FlyCurrency(type, value, count, Hud().Object().Position(), [this] { isComplete = true; });
  }

  bool isComplete = false;
};

TEST_F(FlyingCurrencyTest, IconsShareTheAmountOutExactly) {
  // At most 30 icons carry a share: 1000 / 30 rounds up to 34, so 29 icons bring 986 and the last
  // brings 14.
  std::vector<double> capped(29, 34);
  capped.push_back(14);
  const std::tuple<int, int, std::vector<double>> cases[] = {
      {100, 0, {}}, {100, 1, {100, 0}}, {10, 4, {3, 3, 3, 1}}, {1000, 100, capped}};
  for (const auto& [value, count, shares] : cases) {
    Recorder recorder;
    // The recorder lives on the stack, so its flight has to finish within this iteration.
    Service().CollectedHudElements.Set(ResourceType::Ticket, &recorder);
    Fly(ResourceType::Ticket, value, count);
    RunUntil([&] { return isComplete; });
    EXPECT_THAT(recorder.Shares, testing::Pointwise(testing::DoubleNear(1e-9), shares));
  }
}

TEST_F(FlyingCurrencyTest, AHeldCounterCountsTheIconsUntilItsLastSenderLetsGo) {
  Runtime().ChangeResourceValue(ResourceType::Gold, 100);
  RunFrames(1);
  Service().EnableFakeCounter(this, ResourceType::Gold);
  Service().EnableFakeCounter(&isComplete, ResourceType::Gold);
  // The stock is 607 at once, but the icons carry 500. The held counter therefore climbs from 100
  // to 600, and jumps to 607 when the second sender lets go.
  Runtime().IncrementResourceValue(ResourceType::Gold, 507);
  Fly(ResourceType::Gold, 500, 6);
  RunFrames(2);
  EXPECT_EQ(GoldText(), "100");

  RunUntil([&] { return isComplete; });
  Service().DisableFakeCounter(this, ResourceType::Gold);
  RunFrames(1);
  EXPECT_EQ(GoldText(), "600");
  Service().DisableFakeCounter(&isComplete, ResourceType::Gold);
  EXPECT_EQ(GoldText(), "607");
}

TEST_F(FlyingCurrencyTest, AFlightEndsWithItsWorldAndLeavesNoCounterFrozen) {
  Service().EnableFakeCounter(this, ResourceType::Gold);
  Fly(ResourceType::Food, 9, 10);
  RunSeconds(0.2f);
  const SceneObject& layer = Hud().GetHudElement<HudElement>(HudElementType::FlyCollected)->Object();
  ASSERT_GT(layer.ChildCount(), 0);
  const BigDouble food = Runtime().GetResourceValue(ResourceType::Food);

  // The icons are still in the air here. Their callback must stay silent, and the gold counter
  // must update itself again although DisableFakeCounter was not called.
  Service().Shutdown();
  Hud().ShutdownHudElements();
  Hud().InitHudElements();
  Service().Init();
  RunSeconds(3);

  EXPECT_FALSE(isComplete);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Food), food);
  EXPECT_EQ(layer.ChildCount(), 0);
  EXPECT_TRUE(GoldCounter().IsAutoUpdate());
}

}  // namespace
}  // namespace game
