#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class UiRect;
}  // namespace engine

namespace game {

class BaseQuestData;

/// One quest in the panel: completed, in progress, or locked until its turn.
class QuestPanelItem final : public Component {
 public:
  STORED_FIELDS(claimButton, lockImage, iconLabel, titleLabel, descriptionLabel, progressLabel, progressFill,
                rewardLabels, animationTransform)

  void Init(const BaseQuestData& linkedQuest);
  /// An item whose quest has gone with a reset keeps its last look.
  void UpdateView();

  const BaseQuestData& LinkedBaseQuestData() const { return *quest; }
  UiRect& AnimationTransform() const { return *animationTransform; }

  Event<QuestPanelItem&> OnQuestClaimed;
  /// Never raised: no quest leads anywhere.
  Event<QuestPanelItem&> OnGoToTargetButtonClicked;

 private:
  Ref<Button> claimButton;
  Ref<Image> lockImage;
  Ref<Label> iconLabel;
  Ref<Label> titleLabel;
  Ref<Label> descriptionLabel;
  Ref<Label> progressLabel;
  Ref<Image> progressFill;
  std::vector<Ref<Label>> rewardLabels;
  Ref<UiRect> animationTransform;
  const BaseQuestData* quest = nullptr;
};

}  // namespace game
