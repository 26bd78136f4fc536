#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class HorizontalLayout;
class Image;
class Template;
class UiRect;
}  // namespace engine

namespace game {

class RewardChestItemView;
struct RewardsContainer;

/// Opens the top chest of the stack: it drops in, a tap takes its rewards, and they fly up into a grid.
class RewardChestScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, getRewardButton, continueButton, giftCardFlyTransform,
                          giftCardSpawnLayoutGroup, rewardChestItemViewPrefab, cardRewardChestItemViewPrefab,
                          chestImages, additionalRewardVfxPrefab, maxGridScale)

  UiScreenType ScreenType() const override { return UiScreenType::RewardChest; }
  void Init() override;
  float Show() override;
  float Hide() override;

  /// The middle of one of `count` cards, from the top centre of the grid.
  static Vec2 GridPlace(int index, int count, Vec2 cardSize);

 private:
  void OnEnable() override;
  void OnDisable() override { DestroyCards(); }
  void ShowContent(const RewardsContainer& chest);
  void DestroyCards();
  void GetRewardButton_OnClick();
  void FitGrid();
  void ScheduleFlight(int index);
  void OnCardsLanded();
  void ContinueButton_OnClick();
  void SetSpeed(float speed);

  Ref<Button> getRewardButton;
  Ref<Button> continueButton;
  Ref<UiRect> giftCardFlyTransform;
  /// Two cards wide, so that a card keeps its place when it is anchored anew for the flight.
  Ref<HorizontalLayout> giftCardSpawnLayoutGroup;
  const Template* rewardChestItemViewPrefab = nullptr;
  const Template* cardRewardChestItemViewPrefab = nullptr;
  std::vector<Ref<Image>> chestImages;
  const Template* additionalRewardVfxPrefab = nullptr;
  /// A short row of cards is enlarged to the grid's width, up to this scale.
  float maxGridScale = 1;

  std::vector<Ref<RewardChestItemView>> giftCards;
  Ref<SceneObject> additionalRewardVfx;
  Tween rewardSequence;
  /// 0 while there is nothing to take.
  int currentRewardHash = 0;
  bool hasAdditionalCard = false;
  bool isOverrideHide = false;
  float overrideHideDuration = 0;
};

}  // namespace game
