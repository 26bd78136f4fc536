/*
 * Sums the damage of each kind that an entity takes and posts one popup for the sum when its delay
 * has passed. Hits are collected before the windows are timed, so the frame of the first hit
 * already counts towards the delay.
 */
#include "presentation/hits/TakenDamagePopupTextSystem.h"

#include "core/IdleGameFormat.h"
#include "core/spatial/Transformable.h"
#include "presentation/popups/PopupText.h"

namespace game {

namespace {

void Collect(const DamageTakenEvent& hit) {
  auto* owner = FindComponent<TakenDamagePopupTextOwner>(hit.Target);
  if (!owner || hit.IsUniqueEffect) return;
  auto& windows = owner->AccumulatedDamage;
  const auto window = std::ranges::find(windows, hit.DamageType, &AccumulatedDamage::DamageType);
  if (window == windows.end()) {
    windows.push_back({.Damage = hit.Damage, .DamageType = hit.DamageType});
  } else {
    window->Damage += hit.Damage;
  }
}

void ShowDueNumbers(int entity, const PopupTextData& data) {
  auto& owner = GetComponent<TakenDamagePopupTextOwner>(entity);
  for (AccumulatedDamage& window : owner.AccumulatedDamage) {
    if (window.Damage <= BigDouble::Zero) continue;
    window.Time += FrameTime();
    // The delay runs from the first hit and later hits do not extend it. With a delay of 0.3, hits
    // of 5 and, 0.2 seconds later, 7 give one number for 12.
    if (window.Time < data.AccumulatedDamageDelay) continue;
    Post(CreatePopupTextRequest{.TargetPosition = PositionOf(entity) + data.DamageOffset + owner.CustomOffset,
                                .Value = ToIdleGameFormat(window.Damage)});
    // The entry is kept for its kind, and its zero damage makes the loop skip it until the next
    // hit.
    window = {.DamageType = window.DamageType};
  }
}

}  // namespace

void TakenDamagePopupTextSystem::Run(EcsSystems&) {
  const UiData& uiData = Shared<UiData>::Get();
  if (!uiData.IsDamagePopupTextEnabled) return;
  for (int hit : *hits) Collect(GetComponent<DamageTakenEvent>(hit));
  for (int owner : *owners) ShowDueNumbers(owner, uiData.PopupText);
}

}  // namespace game
