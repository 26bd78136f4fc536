/*
 * Keeps the list of quest items in line with the visible ids in the save. `Run` compares the two
 * while the panel is shown and calls `UpdateView` when they differ. If a listed quest has gone,
 * `UpdateQuestsItems` starts a closing animation instead of rebuilding, and
 * `isAnimationInProgress` holds back list changes until the last step removes the closed items and
 * updates again. A claim only changes the save and its own item; the list follows through `Run`.
 */
#include "ui/quests/QuestsPanelHudElement.h"

#include "core/utilities/Collections.h"
#include "economy/quests/QuestsData.h"
#include "engine/base/Clock.h"
#include "engine/scene/Template.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiRect.h"
#include "flow/data/UiData.h"
#include "flow/remote/RemoteConfigsService.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/quests/QuestLook.h"
#include "ui/quests/QuestPanelItem.h"
#include "ui/quests/ResetDailyQuestPanelItem.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

constexpr float RefreshSeconds = 0.5f;
/// A daily quota this high stands for none.
constexpr int UnlimitedQuota = 100;

const QuestsProgress& Quests() { return Shared<SaveData>::Get().QuestsProgress; }

QuestId IdOf(const Ref<QuestPanelItem>& item) { return item->LinkedBaseQuestData().Id; }

bool HasGone(const Ref<QuestPanelItem>& item) { return !Contains(Quests().VisibleQuestIds, IdOf(item)); }

std::string HeaderText() {
  const int quota = Shared<RemoteConfigsService>::Get().DailyQuestsCount();
  // Without a real quota the header is the plain title; otherwise it counts the quests left, such
  // as 3/5.
  if (quota >= UnlimitedQuota) return Translate("Quests.Title");
  return fmt::format("{0}: {1}/{2}", Translate("Quests.Daily"), Quests().QuestsLeft, quota);
}

}  // namespace

void QuestsPanelHudElement::Init() {
  HudElement::Init();
  for (const auto& button : closeButtons) {
    OnClick(WhileInited(), *button, [] { ControlPanelHudElement::Get().ReturnToDefaultPanel(); });
  }
  resetDailyQuestPanelItem->Hide();
}

void QuestsPanelHudElement::Shutdown() {
  HudElement::Shutdown();
  initialSequence.CompleteAndKill();
  closingSequence.CompleteAndKill();
  // The exchange empties the member first, so the list never holds destroyed items.
  for (const auto& item : std::exchange(questItems, {})) item->Object().Destroy();
}

void QuestsPanelHudElement::Show() {
  HudElement::Show();
  isFirstUpdateView = true;
}

void QuestsPanelHudElement::Run() {
  if (!IsShown()) return;
  const bool isListStale = !std::ranges::equal(questItems, Quests().VisibleQuestIds, {}, IdOf);
  const bool isReset = !dailyQuestsResetEventsFilter->IsEmpty();
  // A reset gets through even during the closing animation: the items stay, but their looks and
  // the header are updated.
  if (isReset || (isListStale && !isAnimationInProgress)) return UpdateView();

  currentCooldown -= FrameTime();
  if (currentCooldown > 0) return;
  // Progress is refreshed at this slower pace, while a change of the list is noticed on the next
  // frame.
  currentCooldown = RefreshSeconds;
  for (const auto& item : questItems) item->UpdateView();
}

void QuestsPanelHudElement::UpdateView() {
  HudElement::UpdateView();
  UpdateQuestsItems();
  for (const auto& item : questItems) item->UpdateView();
  headerLabel->SetText(HeaderText());
  // The flag lies in the save and is set here, so the animation plays on the first opening only.
  // It needs the items that were created just above.
  if (!std::exchange(Shared<SaveData>::Get().IsQuestsPanelWasOpened, true)) PlayFirstOpenAnimation();

  // The entry takes a row of the list, which stands still while items close.
  if (!isAnimationInProgress) {
    // The two notices exclude each other: once all quests are claimed, the label shows and the
    // reset entry stays hidden.
    const bool isQuotaUsedUp = !runtimeData->IsAllQuestsAreClaimed && Quests().QuestsLeft <= 0;
    isQuotaUsedUp ? resetDailyQuestPanelItem->Show() : resetDailyQuestPanelItem->Hide();
    noMoreQuestsLabel->Object().SetActive(runtimeData->IsAllQuestsAreClaimed);
  }
  isFirstUpdateView = false;
}

void QuestsPanelHudElement::UpdateQuestsItems() {
  if (isAnimationInProgress) return;
  if (std::ranges::any_of(questItems, HasGone)) return PlayClaimRewardAnimation();

  // A quest that comes again after a reset keeps its item, but takes its new place.
  const auto earlierItems = std::exchange(questItems, {});
  for (QuestId id : Quests().VisibleQuestIds) {
    const auto earlier = std::ranges::find(earlierItems, id, IdOf);
    QuestPanelItem& item =
        earlier != earlierItems.end() ? **earlier : CreateItem(*Shared<QuestsData>::Get().QuestIdsSet[id]);
    // Each item in turn goes behind the present children, which leaves the items in the order of
    // the ids.
    item.Object().SetSiblingIndex(contentRect->Object().ChildCount());
    questItems.emplace_back(item);
  }
}

QuestPanelItem& QuestsPanelHudElement::CreateItem(const BaseQuestData& quest) {
  auto& item = questPanelItemPrefab->Instantiate<QuestPanelItem>(&contentRect->Object());
  item.Init(quest);
  item.OnQuestClaimed.Subscribe(
      *this, [this](QuestPanelItem& claimed) { ClaimRewardFromSimpleQuestPanel(claimed); });
  // Items made in the first update after `Show` appear at full size; later arrivals pop in.
  if (!isFirstUpdateView) PopIn(item.AnimationTransform());
  return item;
}

void QuestsPanelHudElement::ClaimRewardFromSimpleQuestPanel(QuestPanelItem& item) {
  const BaseQuestData& quest = item.LinkedBaseQuestData();
  const Vec3 start = Shared<HudService>::Get().Object().Position();
  // One icon for each gem, so a reward of 5 gems sends 5. A refused claim ends here, without a
  // sound.
  if (!GiveReward(quest, this, static_cast<int>(quest.ResourceReward.ToDouble()), start, {})) return;
  SoundHelper::PlayUiSound(SoundId::UiButtonDoubleClick);
  item.UpdateView();
}

void QuestsPanelHudElement::PlayFirstOpenAnimation() {
  const UiQuestsPanelData& data = Shared<UiData>::Get().QuestsPanel;
  Shared<UiService>::Get().DisableInput(this);
  initialSequence = NewSequence(*this).Insert(data.FirstQuestItemShowDelay, PopIn(*taskProgressTransform));
  for (const auto& item : questItems) {
    // All items get the same delay and therefore pop in together.
    initialSequence.Insert(data.QuestItemShowDelay, PopIn(item->AnimationTransform()));
  }
  initialSequence.AppendCall([this] { Shared<UiService>::Get().EnableInput(this); });
}

void QuestsPanelHudElement::PlayClaimRewardAnimation() {
  const UiQuestsPanelData& data = Shared<UiData>::Get().QuestsPanel;
  auto& layout = contentRect->Object().GetComponent<VerticalLayout>();
  // Brings the row positions up to date before they are read below. The layout is then switched
  // off, as it would otherwise compete with the tweens for those positions.
  layout.Rebuild();
  layout.SetEnabled(false);
  isAnimationInProgress = true;
  // A different key from the `this` of the first opening, so that each animation releases only its
  // own block. The last step has to pass the same key.
  Shared<UiService>::Get().DisableInput(&closingSequence);

  closingSequence = NewSequence(*this);
  std::vector<Ref<QuestPanelItem>> closingItems;
  // Grows from top to bottom, so a row rises by the height of the closed rows above it. With rows
  // of 100 and a spacing of 10, one closed row lifts those below by 110, and two lift them by 220.
  float freedHeight = 0;
  for (const auto& item : questItems) {
    UiRect& row = UiRect::Of(item->Object());
    if (HasGone(item)) {
      const Tween shrink = TweenScale(item->AnimationTransform().Object(), 0, data.ClosingAnimationDuration);
      closingSequence.Insert(0, shrink.Eased(data.ClosingAnimationEasing));
      closingItems.push_back(item);
      freedHeight += row.Size().y + layout.Spacing;
    } else if (freedHeight > 0) {
      const Tween rise = TweenAnchoredPosition(row, Axis::Y, row.AnchoredPosition().y + freedHeight,
                                               data.MovingItemsAnimationDuration);
      // The rows start to move only after the closed ones have shrunk and a further pause has
      // passed.
      closingSequence.Insert(
          data.ClosingAnimationDuration + data.DelayBeforeMovingItems,
          rise.Eased(data.MovingItemsAnimationEasing, data.MovingItemsAnimationEasingFactor));
    }
  }
  // The items are captured by value, since the local list is gone when this runs. The flag must be
  // cleared before `UpdateView`, or `UpdateQuestsItems` would return at once and add no new
  // quests.
  closingSequence.AppendCall([this, &layout, closingItems] {
    RemoveItems(closingItems);
    layout.SetEnabled(true);
    isAnimationInProgress = false;
    Shared<UiService>::Get().EnableInput(&closingSequence);
    if (IsShown()) UpdateView();
  });
}

void QuestsPanelHudElement::RemoveItems(const std::vector<Ref<QuestPanelItem>>& items) {
  for (const auto& item : items) {
    // Taken off the list before its object is destroyed, so that no later update reaches it.
    std::erase(questItems, item);
    item->Object().Destroy();
  }
}

}  // namespace game
