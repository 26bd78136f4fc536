/*
 * Checks how the UI service swaps screens and blocks input, on a canvas with two screens, Settings
 * and Result. The tests advance the screens by hand: each frame is followed by ProcessScreens(),
 * which Settle() does 30 times. A screen on its way in or out keeps input blocked, and TouchRouter
 * is switched off and on along with it.
 */
#include "ui/screens/UiService.h"

#include "engine/ui/TouchRouter.h"
#include "ui/UiFrameworkTest.h"

namespace game {

namespace {

using enum UiScreenType;

class UiServiceTest : public UiFrameworkTest {
 protected:
  UiServiceTest() {
    ui = BuildCanvas(R"(
      "A": {"Extends": "Ui/Kit/Popup", "Components": {"UiScreenWithAnimation": {"screenType": "Settings"}}},
      "B": {"Extends": "Ui/Kit/Screen", "Components": {"UiScreenWithAnimation": {"screenType": "Result"}}})",
                     R"(, "UiService": {})")
             .GetComponent<UiService>();
    ui->Init();
    StartScene();
  }

  void StartScene() {
    // Screens are initialised while enabled and then put away. The next-scene test repeats these
    // steps on the same service.
    ui->EnableAllScreens();
    ui->InitAllScreens();
    ui->DisableAllScreens();
  }
  void Settle() {
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      ui->ProcessScreens();
    }
  }
  bool IsActive(UiScreenType type) { return ui->GetScreen<UiScreen>(type)->Object().IsActive(); }

  Ref<UiService> ui;
};

TEST_F(UiServiceTest, OneScreenReplacesAnotherWithInputBlockedMeanwhile) {
  ui->ChangeActiveScreen(Settings);
  EXPECT_FALSE(ui->IsInputEnabled());
  Settle();
  EXPECT_TRUE(ui->IsInputEnabled());
  ui->ChangeActiveScreen(Result);
  EXPECT_EQ(ui->CurrentScreenType(), Result);
  // The new screen is current at once, while the old one stays active until its hiding ends.
  EXPECT_TRUE(ui->IsHiding(Settings) && IsActive(Settings));
  EXPECT_FALSE(TouchRouter::Get().IsEnabled);
  Settle();
  EXPECT_FALSE(IsActive(Settings));
  EXPECT_TRUE(IsActive(Result));
  EXPECT_TRUE(TouchRouter::Get().IsEnabled);
  EXPECT_THROW_WITH(ui->ChangeActiveScreen(FreeCash), "Screen with type FreeCash not found");
}

TEST_F(UiServiceTest, AHidingScreenComesBackWithoutItsBlock) {
  ui->ChangeActiveScreen(Settings);
  Settle();
  ui->HideActiveScreen();
  // No frame passes between hiding and reopening, so the hide is cut short and must give up its
  // block.
  ui->ChangeActiveScreen(Settings);
  Settle();
  EXPECT_TRUE(IsActive(Settings));
  EXPECT_TRUE(ui->IsInputEnabled());
}

TEST_F(UiServiceTest, AScreenClosedWhileItAppearsTakesNoInputOnItsWayOut) {
  ui->ChangeActiveScreen(Settings);
  // Appearing has to last beyond frame 10, or the loop would end with the screen still active and
  // fail the check after it.
  for (int frame = 0; ui->IsShowing(Settings) || ui->IsHiding(Settings); ++frame) {
    if (frame == 10) ui->HideActiveScreen();
    EXPECT_FALSE(ui->IsInputEnabled()) << frame;
    RunFrames(1);
    ui->ProcessScreens();
  }
  EXPECT_FALSE(IsActive(Settings));
  EXPECT_TRUE(ui->IsInputEnabled());
}

TEST_F(UiServiceTest, AScreenLeftOpenOpensAgainInTheNextScene) {
  ui->ChangeActiveScreen(Result);
  ui->ShutdownAllScreens();
  ui->ResetInput();
  StartScene();
  ui->ChangeActiveScreen(Result);
  Settle();
  EXPECT_TRUE(IsActive(Result));
  EXPECT_TRUE(ui->IsInputEnabled());
}

TEST_F(UiServiceTest, InputReturnsWithTheLastOwner) {
  // Only the addresses matter, to tell the owners apart. Releasing the first twice must not count
  // for the second, as it would with a plain counter: 2 - 2 = 0.
  const int first = 0, second = 0;
  ui->DisableInput(&first);
  ui->DisableInput(&second);
  ui->EnableInput(&first);
  ui->EnableInput(&first);
  EXPECT_FALSE(ui->IsInputEnabled());
  ui->EnableInput(&second);
  EXPECT_TRUE(ui->IsInputEnabled());
}

}  // namespace

}  // namespace game
