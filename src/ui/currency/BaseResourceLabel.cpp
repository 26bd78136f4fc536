/*
 * Shows a resource amount in one of two modes. With no sender held, `OnFrame` compares the live
 * amount with the one last shown and redraws on a change; while a sender is held, the text changes
 * through `ManualUpdate`.
 */
#include "ui/currency/BaseResourceLabel.h"

#include "core/IdleGameFormat.h"
#include "core/Shared.h"
#include "engine/ui/Label.h"
#include "flow/state/RuntimeData.h"
#include "ui/widgets/AmountTexts.h"

namespace game {

void BaseResourceLabel::Shutdown() {
  HudElement::Shutdown();
  FakesSenders.clear();
}

void BaseResourceLabel::EnableFakeCounter(const void* sender) {
  // Only the first holder starts the total from the live amount; a later one must not reset what
  // has already landed.
  if (FakesSenders.empty()) FakeCurrency = Currency();
  FakesSenders.push_back(sender);
}

void BaseResourceLabel::DisableFakeCounter(const void* sender) {
  // Removes one entry, so a sender that enabled twice must disable twice.
  if (const auto held = std::ranges::find(FakesSenders, sender); held != FakesSenders.end()) {
    FakesSenders.erase(held);
  }
  if (FakesSenders.empty()) ShowLiveAmount(false);
}

void BaseResourceLabel::ManualUpdate(BigDouble additionalValue) {
  UpdateFakeCurrency(additionalValue);
  resourceLabel->SetText(ToIdleGameFormat(FakeCurrency));
}

BigDouble BaseResourceLabel::Currency() const {
  return Shared<RuntimeData>::Get().GetResourceValue(resourceType);
}

void BaseResourceLabel::OnFrame() {
  if (IsInited() && IsAutoUpdate() && Currency() != previousCurrency) UpdateView();
}

void BaseResourceLabel::ShowLiveAmount(bool showsIcon) {
  // Remembered so that `OnFrame` stays idle until the amount changes again.
  previousCurrency = Currency();
  std::string text = ToIdleGameFormat(previousCurrency);
  if (showsIcon) text = fmt::format("<sprite index={}> {}", SpriteIndexOf(resourceType), text);
  resourceLabel->SetText(text);
}

}  // namespace game
