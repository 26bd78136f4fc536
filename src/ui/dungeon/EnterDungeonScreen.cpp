/*
 * Shows the chosen fight with its reward and keys, and starts it for a free key or, when none is
 * left, for an ad key. The arrows change only the shared RuntimeData, and the screen redraws
 * through its subscription to CurrentDungeonDifficultyUpdated. Both ways in check IsEntering()
 * first, take one key and end in Enter(), which reports the event and requests the game mode.
 */
#include "ui/dungeon/EnterDungeonScreen.h"

#include "battle/dungeon/DungeonHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/data/UiData.h"
#include "flow/modes/GameController.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "ui/dungeon/KeysText.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

// Hands out a reference, so a decrement reaches the dungeon's own counts and not a copy. It is
// looked up at each call and so follows the current dungeon.
KeyRuntimeData& Keys() { return DungeonHelper::KeysOf(DungeonHelper::CurrentDungeon()); }

/// A run that has been paid for is on its way in; a second payment would buy nothing.
bool IsEntering() { return Shared<GameController>::Get().IsSwitchPending(); }

void Enter(const char* eventKey) {
  DungeonHelper::SendEvent(eventKey);
  Shared<GameController>::Get().ChangeGameMode(GameMode::DungeonUndeadGameplay, TransitionMode::WithFade);
}

}  // namespace

void EnterDungeonScreen::Init() {
  UiScreenWithAnimation::Init();
  // Bound to whileInited, not to WhileRunning(), so Shutdown() has to end that scope itself.
  Shared<RuntimeData>::Get().CurrentDungeonDifficultyUpdated.Subscribe(whileInited, [this] { UpdateView(); });
}

void EnterDungeonScreen::Shutdown() {
  whileInited.End();
  UiScreenWithAnimation::Shutdown();
}

void EnterDungeonScreen::OnEnable() {
  OnClick(WhileRunning(), *previousDifficultyButton, [] {
    if (!IsEntering()) Shared<RuntimeData>::Get().DecrementCurrentDungeonDifficultyFightNumber();
  });
  OnClick(WhileRunning(), *nextDifficultyButton, [] {
    if (!IsEntering()) Shared<RuntimeData>::Get().IncrementCurrentDungeonDifficultyFightNumber(false);
  });
  // Both enter buttons pass SoundId::None because their handlers choose the sound: blocked or
  // accepted.
  OnClick(
      WhileRunning(), *enterButton, [this] { EnterWithKey(); }, SoundId::None);
  OnClick(
      WhileRunning(), *enterAdsButton, [this] { EnterWithAd(); }, SoundId::None);
  OnClick(WhileRunning(), *openInfoButton, [this] { infoView->SetActive(true); });
  OnClick(WhileRunning(), *closeInfoButton, [this] { infoView->SetActive(false); });
  CloseScreenOnClick(WhileRunning(), *closeButton);
}

float EnterDungeonScreen::Show() {
  // Keys and fight may have changed since the last time, so the texts are renewed before the
  // animation starts.
  UpdateView();
  return UiScreenWithAnimation::Show();
}

void EnterDungeonScreen::UpdateView() {
  difficultyLabel->SetText(Shared<RuntimeData>::Get().CurrentDungeonDifficulty().ToString());
  rewardLabel->SetText(Translate("Dungeon.Reward") + " " + DungeonHelper::CurrentFight().Reward.ToString());
  keysLabel->SetText(KeysText(DungeonHelper::CurrentDungeon()));

  const bool hasFreeKey = Keys().GetFreeKeysCount() > 0;
  const bool hasAdKey = Keys().AdsKeys > 0;
  const UiButtonVisualData& looks = Shared<UiData>::Get().ButtonVisualData;
  // Just one of the two enter buttons is visible. With 0 free and 0 ad keys that is the ad button,
  // gray and not interactable.
  enterButton->Object().SetActive(hasFreeKey);
  enterAdsButton->Object().SetActive(!hasFreeKey);
  enterAdsButton->Object().GetComponent<Image>().Sprite = hasAdKey ? looks.GreenSprite : looks.GraySprite;
  enterAdsButton->IsInteractable = hasAdKey;
  ShowArrows();
}

void EnterDungeonScreen::ShowArrows() {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  previousDifficultyButton->IsInteractable = runtimeData.IsDungeonDifficultyFightNumberCanBeDecremented();
  // The argument must match the one that the click handler passes to the increment, or the arrow
  // and its effect would disagree.
  nextDifficultyButton->IsInteractable = runtimeData.IsDungeonDifficultyFightNumberCanBeIncremented(false);
  const bool hasChoice = previousDifficultyButton->IsInteractable || nextDifficultyButton->IsInteractable;
  // The arrows hide only as a pair. If one direction is open, the other arrow stays visible but
  // cannot be pressed.
  previousDifficultyButton->Object().SetActive(hasChoice);
  nextDifficultyButton->Object().SetActive(hasChoice);
}

void EnterDungeonScreen::EnterWithKey() {
  if (IsEntering()) return;
  if (!Keys().CanDecrementFreeKey()) return SoundHelper::PlayUiSound(SoundId::UiButtonBlock);
  Keys().DecrementFreeKey();
  Enter(AnalyticKeys::StartKeyDungeon);
  SoundHelper::PlayUiSound(SoundId::UiButtonDoubleClick);
}

void EnterDungeonScreen::EnterWithAd() {
  if (IsEntering()) return;
  if (Keys().AdsKeys <= 0) return SoundHelper::PlayUiSound(SoundId::UiButtonBlock);
  DungeonHelper::SendEvent(AnalyticKeys::TryStartAdsDungeon);
  SoundHelper::PlayUiSound(SoundId::UiButtonDoubleClick);
  // The ad key is taken in the callback, so an ad that brings no reward costs nothing.
  // IsEntering() is asked again there because a switch may have begun while the ad ran.
  Shared<AdsService>::Get().ShowRewarded(AdPlacement::EnterDungeon, whileInited, [](bool isReceived) {
    if (!isReceived || IsEntering()) return;
    --Keys().AdsKeys;
    Enter(AnalyticKeys::StartAdsDungeon);
  });
}

}  // namespace game
