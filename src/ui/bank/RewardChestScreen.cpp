/*
 * Builds face-down cards from the generated rewards on Show, and claims those rewards only when
 * the get-reward button is pressed. That press also plays the open animation and starts one tween
 * sequence, which flies the cards one after another into a grid. While the sequence is live, the
 * continue button only speeds it up; otherwise it hides the screen. Hide finishes the sequence
 * while the cards still exist, and OnDisable then destroys them.
 */
#include "ui/bank/RewardChestScreen.h"

#include <array>
#include <utility>

#include "core/Shared.h"
#include "economy/chests/ChestRewardsService.h"
#include "economy/chests/RewardsData.h"
#include "engine/animation/AnimationController.h"
#include "engine/scene/Template.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiRect.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/bank/RewardChestItemView.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

constexpr std::string_view OpenState = "Open";
constexpr std::string_view HideOpenedState = "HideOpened";

constexpr Vec2 GiftCardOffset{30, 30};
constexpr int CellCount = 5;
constexpr float StartFlyDelay = 0.5f;
constexpr float GiftCardStartFlyOffset = 0.1f;
constexpr float FlySeconds = 0.5f;
constexpr float GrowSeconds = 0.25f;

constexpr float SpeedPerTap = 2;
constexpr float TopSpeed = 5;

constexpr std::array<std::pair<std::string_view, SoundId>, 4> AnimationSounds{{
    {"OnChestIntro", SoundId::UiChestIntro},
    {"OnChestTouchGround", SoundId::UiChestTouchGround},
    {"OnChestStartOpen", SoundId::UiChestOpen},
    {"OnChestAfterOpen", SoundId::UiChestAfterOpen},
}};

void PlayAnimationSound(const std::string& event) {
  for (const auto& [name, sound] : AnimationSounds) {
    if (name == event) SoundHelper::PlayUiSound(sound);
  }
}

// Gaps lie only between cards, so the last one is taken off again: three cards 100 wide give 3 *
// 130 - 30 = 360. A full row stops at five cards.
float RowWidth(int cards, float cardWidth) {
  return static_cast<float>(std::min(cards, CellCount)) * (cardWidth + GiftCardOffset.x) - GiftCardOffset.x;
}

}  // namespace

// Each row is centred by its own card count. For index 6 of 7 cards of 100 by 100, the second row
// holds 2 cards and is 230 wide, so it starts at x = (100 - 230) / 2 = -65, and the card lands at
// (65, -180). A single row sits half a card lower than the first of several.
Vec2 RewardChestScreen::GridPlace(int index, int count, Vec2 cardSize) {
  const int row = index / CellCount;
  const Vec2 rowStart{(cardSize.x - RowWidth(count - row * CellCount, cardSize.x)) / 2,
                      -cardSize.y * (count > CellCount ? 0.5f : 1)};
  return rowStart + Vec2(index % CellCount, -row) * (cardSize + GiftCardOffset);
}

void RewardChestScreen::Init() {
  UiScreenWithAnimation::Init();
  overrideHideDuration = AnimationController->GetClipLength(HideOpenedState);
}

void RewardChestScreen::OnEnable() {
  OnClick(
      WhileRunning(), *getRewardButton, [this] { GetRewardButton_OnClick(); }, SoundId::None);
  OnClick(
      WhileRunning(), *continueButton, [this] { ContinueButton_OnClick(); }, SoundId::None);
  Object().GetComponent<engine::AnimationController>().EventFired.Subscribe(WhileRunning(),
                                                                            PlayAnimationSound);
}

float RewardChestScreen::Show() {
  const float duration = UiScreenWithAnimation::Show();
  const RewardsContainer chest = Shared<ChestRewardsService>::Get().GenerateReward();
  // The claim comes later, on the button press, and names the chest by this hash.
  currentRewardHash = chest.Hash;
  hasAdditionalCard = chest.HasAdditionalCard;
  ShowContent(chest);
  return duration;
}

void RewardChestScreen::ShowContent(const RewardsContainer& chest) {
  // A screen that is shown again while it hides has not been disabled in between.
  DestroyCards();
  // The last claim switched the layout off; it has to be on again to arrange the new cards.
  giftCardSpawnLayoutGroup->SetEnabled(true);
  for (const auto& reward : chest.Rewards) {
    const Template* prefab =
        reward->Type == RewardType::Card ? cardRewardChestItemViewPrefab : rewardChestItemViewPrefab;
    auto& card = prefab->Instantiate<RewardChestItemView>(&giftCardSpawnLayoutGroup->Object());
    card.Init(*reward);
    giftCards.emplace_back(card);
  }

  const RewardChestVisual visual =
      Shared<RewardsData>::Get().Visual().GetRewardChestVisual(chest.RewardChestType);
  // Each image takes the part at its own index, so a chest's visual needs at least as many parts
  // as the screen has images.
  for (std::size_t i = 0; i < chestImages.size(); ++i) chestImages[i]->Sprite = visual.RewardChestParts.at(i);
}

void RewardChestScreen::DestroyCards() {
  // The list is emptied before the first card is destroyed, so calling this again, from OnDisable
  // after ShowContent for instance, finds nothing to do.
  for (const auto& card : std::exchange(giftCards, {})) {
    if (card) card->Object().Destroy();
  }
}

void RewardChestScreen::GetRewardButton_OnClick() {
  if (currentRewardHash == 0) return;
  // The hash is zeroed as it is handed over, so a second press returns above and the chest is
  // claimed once.
  Shared<ChestRewardsService>::Get().ClaimReward(std::exchange(currentRewardHash, 0));
  AnimationController->Play(AnimationHash(OpenState));
  // The layout must let go of the cards before the tweens start to move them.
  giftCardSpawnLayoutGroup->SetEnabled(false);

  FitGrid();
  rewardSequence = NewSequence(WhileRunning());
  for (int i = 0; i < std::ssize(giftCards); ++i) ScheduleFlight(i);
  rewardSequence.OnComplete(*this, [this] { OnCardsLanded(); });
}

void RewardChestScreen::FitGrid() {
  // Without cards there is no front card to measure, and the row width would come out negative.
  if (giftCards.empty()) return;
  const float width = RowWidth(static_cast<int>(giftCards.size()), giftCards.front()->Rectangle().Size().x);
  // With an area 1000 wide, three cards of 100 need 360, so the scale is 2.78 unless maxGridScale
  // is lower. A row wider than the area is shrunk instead.
  giftCardFlyTransform->Object().SetLocalScale(
      Vec3(std::min(giftCardFlyTransform->Size().x / width, maxGridScale)));
}

void RewardChestScreen::ScheduleFlight(int index) {
  RewardChestItemView& card = *giftCards[index];
  UiRect& rectangle = card.Rectangle();
  const Vec2 size = rectangle.Size();
  // GridPlace measures from the top centre, so the card is anchored there. In a group two cards
  // wide that point is one card width from the left edge, and taking off this width keeps the card
  // still: 50 becomes -50 for a card 100 wide.
  rectangle.SetAnchors({0.5f, 1}, {0.5f, 1});
  rectangle.SetAnchoredX(rectangle.AnchoredPosition().x - size.x);

  const Vec2 place = GridPlace(index, static_cast<int>(giftCards.size()), size);
  // The third card starts at 0.5 + 2 * 0.1 = 0.7 seconds and lands at 1.2, at normal speed.
  const float start = StartFlyDelay + GiftCardStartFlyOffset * static_cast<float>(index);
  const auto launch = [this, card = Ref(card)] {
    card->Object().SetParent(&giftCardFlyTransform->Object());
    card->TurnFaceUp();
    SoundHelper::PlayUiSound(SoundId::UiCards);
  };
  rewardSequence.InsertCall(start, launch)
      .Insert(start, TweenAnchoredPosition(rectangle, place, FlySeconds))
      .Insert(start, TweenScale(card.Object(), 1, GrowSeconds).Eased(Ease::InOutBack));
}

void RewardChestScreen::OnCardsLanded() {
  if (hasAdditionalCard && !giftCards.empty()) {
    additionalRewardVfx = additionalRewardVfxPrefab->Instantiate(&giftCards.back()->Object());
  }
  SetSpeed(1);
}

void RewardChestScreen::ContinueButton_OnClick() {
  // From speed 1, presses give 3 and then 5, where it stays.
  if (rewardSequence) return SetSpeed(std::min(AnimationController->Speed + SpeedPerTap, TopSpeed));
  // This must be set before the screen is hidden, because Hide chooses its animation by it.
  isOverrideHide = true;
  Shared<UiService>::Get().HideActiveScreen();
}

void RewardChestScreen::SetSpeed(float speed) {
  AnimationController->Speed = speed;
  rewardSequence.AtSpeed(speed);
}

float RewardChestScreen::Hide() {
  SetSpeed(1);
  // The sequence is completed before the effect is destroyed, since its completion callback is
  // what creates the effect.
  rewardSequence.CompleteAndKill();
  if (additionalRewardVfx) additionalRewardVfx->Destroy();
  if (!isOverrideHide) return UiScreenWithAnimation::Hide();
  AnimationController->Play(AnimationHash(HideOpenedState));
  return overrideHideDuration + HideMargin;
}

}  // namespace game
