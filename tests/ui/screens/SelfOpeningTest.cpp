#include "core/entities/EntityExtensions.h"
#include "core/timers/Timer.h"
#include "economy/chests/ChestRewardsService.h"
#include "economy/offers/Offers.h"
#include "engine/ui/Button.h"
#include "sdk/PublisherTest.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

/// A screen or panel that comes up without the player asking for it, and the button of it that a finger
/// which is still busy with what lay there before would land on.
struct SelfOpening {
  std::string Name;
  std::string Button;
  std::function<void()> Open;
  std::function<void()> Close;
  std::function<bool()> IsAppearing;
};

void PrintTo(const SelfOpening& opening, std::ostream* out) { *out << opening.Name; }

SelfOpening Screen(std::string name, UiScreenType type, std::string button, std::function<void()> prepare) {
  const auto ui = []() -> UiService& { return Shared<UiService>::Get(); };
  return {std::move(name), std::move(button),
          [=] {
            prepare();
            ui().ChangeActiveScreen(type);
          },
          [=] { ui().HideActiveScreen(); }, [=] { return ui().IsShowing(type); }};
}

SelfOpening Panel(std::string name, HudElementType type, std::string button) {
  const auto hud = []() -> HudService& { return Shared<HudService>::Get(); };
  return {std::move(name), std::move(button), [=] { hud().ShowHudElement(type); },
          [=] { hud().HideHudElement(type); }, [=] { return hud().IsHudElementsInTransactionState(type); }};
}

void BringLoot() { Shared<RuntimeData>::Get().ChangeResourceValue(ResourceType::GoldCollected, 150); }
void BringChest() { Shared<ChestRewardsService>::Get().AddRewardChest(RewardType::WoodChest, 1); }
void BringFreeCash() { Post(GameOffer{}, Timer{60, 30}, FreeCash{1200, 3}, Waiting{}); }

class SelfOpeningTest : public PublisherTest, public testing::WithParamInterface<SelfOpening> {
 protected:
  void SetUp() override {
    Start();
    AwaitInput();
    RunSeconds(1);
  }

  /// Opens it once to learn where the button stands, counts that button's clicks from then on, and closes it.
  Vec2 Aim() {
    const SelfOpening& opening = GetParam();
    opening.Open();
    AwaitButton();
    const UiSighting sighting = *player.See(Target::Object(opening.Button));
    sighting.Button->Clicked.Subscribe(*sighting.Button, [this] { ++clicks; });
    opening.Close();
    RunSeconds(1);
    return sighting.TouchPoint.value();
  }
  void AwaitButton() {
    RunUntil([this] { return CanTap(GetParam().Button); });
  }

  int clicks = 0;
};

TEST_P(SelfOpeningTest, AFingerThatWasDownBeforeItOpenedDoesNotPressIt) {
  const Vec2 aim = Aim();
  platform.Press(aim);
  RunFrames(1);
  GetParam().Open();
  AwaitButton();
  RunSeconds(0.5f);
  platform.Release(aim);
  RunFrames(1);
  EXPECT_EQ(clicks, 0);

  player.Tap(aim);
  EXPECT_EQ(clicks, 1);
}

TEST_P(SelfOpeningTest, NoTapWhileItAppearsPressesIt) {
  const Vec2 aim = Aim();
  GetParam().Open();
  int taps = 0;
  // A press that got through might stop the clock with an ad, and the appearing with it.
  for (; GetParam().IsAppearing() && clicks == 0; ++taps) player.Tap(aim);
  EXPECT_GE(taps, 3);
  EXPECT_EQ(clicks, 0);

  AwaitButton();
  player.Tap(aim);
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Openings, SelfOpeningTest,
    testing::Values(Screen("ResultSkip", UiScreenType::Result, "NoThanks", BringLoot),
                    Screen("ResultMultiply", UiScreenType::Result, "Multiply", BringLoot),
                    Screen("RewardChest", UiScreenType::RewardChest, "OpenChest", BringChest),
                    Screen("FreeCash", UiScreenType::FreeCash, "FreeCash/WatchAd", BringFreeCash),
                    Panel("Dialogue", HudElementType::DialogBubble, "ContinueDialog")),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace game
