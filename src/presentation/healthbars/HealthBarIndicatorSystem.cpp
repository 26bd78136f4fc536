/*
 * Makes a health bar for each living owner that lacks one, then walks the bars to update or remove
 * them. The link runs both ways: the bar holds its owner's packed entity, and the owner holds only
 * a flag that it has a bar. Walking the bars and not the owners means that a bar whose owner no
 * longer exists is still found and removed.
 */
#include "presentation/healthbars/HealthBarIndicatorSystem.h"

#include <utility>

#include "battle/health/Health.h"
#include "battle/units/Unit.h"
#include "core/IdleGameFormat.h"
#include "core/lifecycle/Destroying.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Team.h"
#include "engine/ui/Label.h"
#include "flow/data/UiData.h"
#include "flow/state/AnimationKeys.h"
#include "presentation/FacingCamera.h"
#include "presentation/animation/Animatable.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {

namespace {

constexpr int QuickShowAnimationHash = AnimationHash("QuickShow");
constexpr float FullPercent = 100;
/// Less damage than this does not bring a bar out.
constexpr double HealthThreshold = 0.0001;

Color ColorOfTeam(int entity) {
  const BattleUiData& data = Shared<UiData>::Get().BattleUiData;
  return TeamHelper::IsInTeam(entity, TeamId::Player) ? data.PlayerHealthBarColor : data.EnemyHealthBarColor;
}

void CreateBar(int entity) {
  auto& owner = GetComponent<HealthBarOwner>(entity);
  const PrefabId prefabId = Has<Unit>(entity) ? PrefabId::UnitHealthBar : PrefabId::HealthBar;
  const int bar = FactoryHelper::Produce(prefabId, &*owner.HealthBarPoint, Vec3()).Entity();
  auto& indicator = GetComponent<HealthBarIndicator>(bar);
  if (indicator.Text) indicator.Text->Object().SetActive(owner.IsVisibleText);
  indicator.LinkedEntity = Pack(entity);
  // The colour is chosen once, here; a later change of team does not recolour the bar.
  indicator.FrontProgressBar->Init(FullPercent, ColorOfTeam(entity));
  indicator.BackProgressBar->Init(FullPercent, Color::Clear);
  owner.HasHealthBar = true;
}

void ShowHealth(HealthBarIndicator& indicator, const Health& health, bool isWithText) {
  // The division is done on the big numbers, and only the ratio is narrowed to a float. Health of
  // 250 out of 200 gives 1.25, which is clamped to a full bar.
  const float fill = Clamp01(static_cast<float>((health.CurrentHealth / health.MaxHealth).ToDouble()));
  // Nothing else fills these bars, and the same fill again would leave them as they are: the front shows it,
  // and the back trails towards it or has come to it.
  if (indicator.ShownFill != fill) {
    indicator.ShownFill = fill;
    indicator.FrontProgressBar->SetPercent(fill * FullPercent);
    indicator.BackProgressBar->UpdatePercent(fill);
  }
  // `Text` may be empty, so an owner that wants text must get a bar whose prefab has a label. A
  // change of maximum health alone moves the fill but leaves the text as it is.
  if (!isWithText || indicator.ShownHealth == health.CurrentHealth) return;
  indicator.ShownHealth = health.CurrentHealth;
  indicator.Text->SetText("<size=0.5><sprite=11></size> " + ToIdleGameFormat(health.CurrentHealth));
}

bool IsWounded(const Health& health) {
  // With a maximum of 100, a health of 99.99995 still counts as unhurt, and 99.9 as wounded.
  // Health above the maximum is not wounded either.
  return health.CurrentHealth != health.MaxHealth &&
         health.CurrentHealth < health.MaxHealth - HealthThreshold;
}

/// Nothing else animates a bar, so once a state is asked for it stays asked for, or plays: asking again would
/// change nothing.
void Animate(int bar, HealthBarIndicator& indicator, int animationHash) {
  if (std::exchange(indicator.AskedAnimationHash, animationHash) != animationHash) {
    RequestAnimation(bar, animationHash);
  }
}

void UpdateBar(int bar, HealthBarIndicator& indicator, int entity, Quat rotation) {
  const auto& owner = GetComponent<HealthBarOwner>(entity);
  const auto& health = GetComponent<Health>(entity);
  if (!owner.IsAlwaysVisible && !IsWounded(health)) {
    // A bar that hides is neither turned nor refilled, so its old fill stays on it until it is
    // shown again. That is why the values below are brought up to date before the show state is
    // asked for.
    return Animate(bar, indicator, AnimationKeys::QuickHideAnimationHash);
  }
  TransformOf(bar).SetRotation(rotation);
  ShowHealth(indicator, health, owner.IsVisibleText);
  Animate(bar, indicator, QuickShowAnimationHash);
}

void RemoveBar(int bar, std::optional<int> owner) {
  DetachAndDestroy(bar);
  // The owner is empty when its entity is already gone. Otherwise the flag is cleared, so that an
  // owner that lives again can be given a new bar.
  if (owner) GetComponent<HealthBarOwner>(*owner).HasHealthBar = false;
}

}  // namespace

void HealthBarIndicatorSystem::Run(EcsSystems&) {
  for (int owner : *owners) {
    if (!GetComponent<HealthBarOwner>(owner).HasHealthBar) CreateBar(owner);
  }
  // Worked out once and shared by all the bars of this run.
  const Quat rotation = FacingCamera();
  for (int bar : *bars) {
    auto& indicator = GetComponent<HealthBarIndicator>(bar);
    const auto owner = Unpack(indicator.LinkedEntity);
    if (owner && !Has<Dead>(*owner) && !Has<DestroyRequest>(*owner)) {
      UpdateBar(bar, indicator, *owner, rotation);
    } else {
      RemoveBar(bar, owner);
    }
  }
}

}  // namespace game
