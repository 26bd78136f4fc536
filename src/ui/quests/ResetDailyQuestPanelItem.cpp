/*
 * Counts down to the next daily quest reset and offers an earlier one for a rewarded ad. The label
 * text is rebuilt from the saved reset time on each frame, so no remaining time is kept here. A
 * rewarded ad changes no quest directly; it only posts a request for the reset.
 */
#include "ui/quests/ResetDailyQuestPanelItem.h"

#include "core/entities/EntityExtensions.h"
#include "economy/quests/BaseQuestData.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "sdk/ads/AdPlacement.h"
#include "sdk/ads/AdsService.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/quests/QuestLook.h"
#include "ui/widgets/AmountTexts.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

// Empty when the save holds no reset time, so that the label then shows its heading and sprite
// without a time.
std::string TimeToResetText() {
  const std::optional<DateTime> resetTime = Shared<SaveData>::Get().QuestsProgress.NextResetTimeLocal;
  if (!resetTime) return {};
  // In UTC, since the night of a daylight-saving change is an hour shorter or longer than the clock says.
  return ToLongClockFormat(resetTime->ToUniversalTime() - UtcNow());
}

void RefreshForAd() {
  const auto onComplete = [](bool isReceived) {
    if (isReceived) Post(ResetDailyQuestRequest{});
  };
  Shared<AdsService>::Get().ShowRewarded(AdPlacement::AdsQuest, CurrentWorld(), onComplete,
                                         {.CanUseTickets = false});
}

}  // namespace

void ResetDailyQuestPanelItem::OnEnable() { OnClick(WhileRunning(), *watchAdsButton, RefreshForAd); }

void ResetDailyQuestPanelItem::Show() {
  // A call while the item is already active ends here, or the pop-in would start again each time.
  if (Object().IsActive()) return;
  Object().SetActive(true);
  appearSequence.Kill();
  appearSequence = PopIn(*animationTransform);
}

void ResetDailyQuestPanelItem::Hide() { Object().SetActive(false); }

void ResetDailyQuestPanelItem::UpdateView() {
  refreshStateLabel->SetText(fmt::format("{0}\n<color=#AE1818>{1}</color> <sprite index=19>",
                                         Translate("Quests.RefreshesIn"), TimeToResetText()));
}

}  // namespace game
