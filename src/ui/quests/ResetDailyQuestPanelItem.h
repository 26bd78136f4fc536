#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Label;
class UiRect;
}  // namespace engine

namespace game {

/// Heads the quests panel once the day's quota is used up: it counts down to the next reset, and offers one
/// now for an ad.
class ResetDailyQuestPanelItem final : public Component {
 public:
  STORED_FIELDS(refreshStateLabel, watchAdsButton, animationTransform)

  void Show();
  void Hide();
  void UpdateView();

 private:
  void OnEnable() override;
  void OnFrame() override { UpdateView(); }

  Ref<Label> refreshStateLabel;
  Ref<Button> watchAdsButton;
  Ref<UiRect> animationTransform;
  Tween appearSequence;
};

}  // namespace game
