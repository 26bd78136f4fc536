#pragma once

#include "engine/base/Event.h"
#include "flow/data/EraId.h"
#include "flow/data/Price.h"
#include "ui/evolution/LevelsMapPieces.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Offers the next era, with a button once the player holds its price. Pressing it spends nothing.
class UnlockLevelBubble : public LevelsMapPiece {
 public:
  STORED_FIELDS(lockedUnlockLevelView, unlockLevelButton, priceLabel, lockedPriceLabel)

  /// Leaves the bubble hidden.
  virtual void Init();
  virtual void UpdateView();

  void PlayShowAnimation();
  void PlayHideAnimation();
  void HideAtOnce();
  bool IsShow() const { return isShow; }

  Event<> GoToLevel;

 protected:
  /// Shows either the button or the locked view.
  void SetOffered(bool isOffered);

  Ref<Label> priceLabel;

 private:
  void UnlockLevelButton_OnClick() const;

  Ref<SceneObject> lockedUnlockLevelView;
  Ref<Button> unlockLevelButton;
  Ref<Label> lockedPriceLabel;
  Tween animationTween;
  Price unlockPrice;
  bool isShow = false;
};

/// Offers the next timeline, once this one's last enemy is beaten.
class UnlockUniverseBubble final : public UnlockLevelBubble {
 public:
  STORED_FIELDS_EXTENDING(UnlockLevelBubble, universeLabel)

  void Init() override;
  void UpdateView() override;

 private:
  Ref<Label> universeLabel;
  /// The era to beat.
  EraId winEraId{};
};

/// What the player calls the timeline after the current one.
std::string NextUniverseName();

}  // namespace game
