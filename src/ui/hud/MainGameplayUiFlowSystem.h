#pragma once

#include "core/System.h"
#include "flow/data/HudElementType.h"

namespace game {

struct EraChangedEvent;
class RuntimeData;

/// Keeps the main mode's HUD in step with the gameplay state, and times the screens.
class MainGameplayUiFlowSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  void FollowQuests(const RuntimeData& runtimeData);
  bool IsQuestCardCovered();

  Filter<EraChangedEvent> eraChanges;
  /// Whether the panel of this tab, the last that was open, would lie over the quest card.
  HudElementType lastTab = HudElementType::None;
  bool doesLastTabCoverCard = false;
};

}  // namespace game
