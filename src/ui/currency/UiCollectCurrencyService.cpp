/*
 * Flies currency icons from a world position to the counter of their resource and tells the
 * counter as they land. `Init` looks up the counters and the layer that the other calls rely on.
 * `FlyCurrency` and `FakeFlyCurrency` both end in `Launch`, which starts one `FlyIcon` routine per
 * icon. These routines share one `Flight`, whose `Arrive` counts the landings, splits the value
 * and runs the callback after the last.
 */
#include "ui/currency/UiCollectCurrencyService.h"

#include "core/Shared.h"
#include "engine/base/Clock.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "flow/data/UiData.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/currency/ICollectHudElement.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

constexpr float SpawnInterval = 0.05f;
constexpr float ArrivalDistance = 0.05f;

// `Init` asks for each element as an `ICollectHudElement`, so it has to be one. A resource missing
// here gets no counter from `Init`.
constexpr std::pair<ResourceType, HudElementType> Counters[] = {
    {ResourceType::Gold, HudElementType::GoldResource},
    {ResourceType::Gem, HudElementType::GemResource},
    {ResourceType::Ticket, HudElementType::TicketResource},
    {ResourceType::GoldCollected, HudElementType::GoldCollectedResource},
    {ResourceType::Food, HudElementType::BattlePanel}};

const UiCollectedData& Settings() { return Shared<UiData>::Get().Collected; }

// Waits until the effect has stopped, then destroys its object, so that finished effects don't
// pile up under their parent.
Routine DestroyWhenOver(ParticleEffect& effect) {
  co_await While([&effect] { return effect.IsRunning() && effect.IsPlaying(); });
  effect.Object().Destroy();
}

void PlayEffect(const Template* effectTemplate, SceneObject& parent, Vec3 position) {
  // A look may go without a spawn or finish effect.
  if (!effectTemplate) return;
  auto& effect = effectTemplate->Instantiate(&parent, position, {}).GetComponent<ParticleEffect>();
  StartRoutine(effect, DestroyWhenOver(effect));
}

// Each step starts from the icon's current position, not from its first, so the shares compound:
// two frames at 0.5 leave a quarter of the way. It ends within `ArrivalDistance` of the target or
// when the time is up, whichever comes first. The duration is random per icon, so icons can
// overtake each other.
Routine MoveIcon(UiRect& icon, Vec2 target) {
  const float duration = Settings().CollectDuration.Random();
  for (float timer = 0; timer <= duration;) {
    timer += FrameTime();
    const float share = Settings().CollectVelocityCurve.Evaluate(InverseLerp(0, duration, timer));
    icon.SetAnchoredPosition(Lerp(icon.AnchoredPosition(), target, share));
    if (glm::distance(icon.AnchoredPosition(), target) < ArrivalDistance) co_return;
    co_await NextFrame();
  }
}

}  // namespace

struct UiCollectCurrencyService::Flight {
  /// Icons arrive in any order; the last to do so brings what the others have left.
  void Arrive() {
    const bool isLast = ++Arrivals == Count;
    if (Value) {
      // All but the last bring an equal whole share and the last brings the rest, so nothing is
      // lost to rounding. With 10 and four icons, three bring 3 and the last brings 1; with 2,
      // three bring 0 and the last brings 2.
      const BigDouble share = BigDouble::Floor(*Value / (Count - 1));
      Counter->ManualUpdate(isLast ? *Value - share * (Count - 1) : share);
    }
    if (!isLast) return;
    Counter->PlayCollectedAnimation();
    if (OnComplete) OnComplete();
  }

  // The first five fields are the request, in the order of the brace lists in `FlyCurrency` and
  // `FakeFlyCurrency`; `Launch` fills in the others.
  int Count = 0;
  std::optional<BigDouble> Value;
  Vec3 Start;
  std::function<void()> OnComplete;
  FlightOptions Options;

  const CollectedObject* Look = nullptr;
  ICollectHudElement* Counter = nullptr;
  Vec2 Target;
  int Arrivals = 0;
};

void UiCollectCurrencyService::Init() {
  const auto& hud = Shared<HudService>::Get();
  for (const auto& [resource, element] : Counters) {
    CollectedHudElements.Add(resource, hud.GetHudElement<ICollectHudElement>(element));
  }
  flyTransform = hud.GetHudElement<HudElement>(HudElementType::FlyCollected)->UiRectangle;
}

void UiCollectCurrencyService::Shutdown() {
  // The routines hold references to the icons, so they end before the icons are destroyed.
  flights.End();
  if (flyTransform) flyTransform->Object().DestroyChildren();
  CollectedHudElements.Clear();
}

void UiCollectCurrencyService::EnableFakeCounter(const void* sender, ResourceType type) const {
  CollectedHudElements[type]->EnableFakeCounter(sender);
}

void UiCollectCurrencyService::DisableFakeCounter(const void* sender, ResourceType type) const {
  CollectedHudElements[type]->DisableFakeCounter(sender);
}

void UiCollectCurrencyService::FlyCurrency(ResourceType type, BigDouble resultValue, int count, Vec3 position,
                                           std::function<void()> onComplete, const FlightOptions& options) {
  // `Arrive` divides by `Count - 1`, so a single icon becomes two.
  Launch(type, {count == 1 ? 2 : count, resultValue, position, std::move(onComplete), options});
}

void UiCollectCurrencyService::FakeFlyCurrency(ResourceType type, int count, Vec3 position,
                                               std::function<void()> onComplete,
                                               const FlightOptions& options) {
  Launch(type, {count, std::nullopt, position, std::move(onComplete), options});
}

void UiCollectCurrencyService::Launch(ResourceType type, Flight flight) {
  // Nothing flies and the counter is not told, but the callback still runs, so a caller waiting on
  // it can go on.
  if (flight.Count <= 0) {
    if (flight.OnComplete) flight.OnComplete();
    return;
  }
  flight.Count = std::min(flight.Count, Settings().MaxCount);
  flight.Look = &Settings()[UiCollectedData::ConvertResourceToCollect(type)];
  flight.Counter = CollectedHudElements[type];
  // Worked out once for the whole flight, in the layer's own space; icons don't follow a counter
  // that moves later.
  flight.Target = flyTransform->Object().InverseTransformPoint(flight.Counter->FlyTransform().Position());

  // Each routine holds the flight, which lives until the last of them is gone.
  const auto shared = std::make_shared<Flight>(std::move(flight));
  for (int i = 0; i < shared->Count; ++i) {
    // Without a start delay, icons leave at 0, 0.05, 0.1 s and so on.
    engine::StartRoutine(flights, FlyIcon(shared, shared->Options.StartDelay + i * SpawnInterval));
  }
}

Routine UiCollectCurrencyService::FlyIcon(std::shared_ptr<Flight> flight, float delay) {
  co_await RealSeconds(delay);
  SoundHelper::PlayUiSound(SoundId::CoinLightGroup);
  UiRect& icon = SpawnIcon(*flight);
  PlayEffect(flight->Look->SpawnEffect, flyTransform->Object(), icon.Object().Position());

  co_await Seconds(flight->Look->DelayFlyValue);
  co_await MoveIcon(icon, flight->Target);

  icon.Object().Destroy();
  SoundHelper::PlayUiSound(SoundId::CoinLightSmall);
  SceneObject& target = flight->Counter->FlyTransform();
  PlayEffect(flight->Look->FinishEffect, target, target.Position());
  // Comes last, since it may run the caller's callback.
  flight->Arrive();
}

UiRect& UiCollectCurrencyService::SpawnIcon(const Flight& flight) const {
  const FlightOptions& options = flight.Options;
  const float radius = options.CustomOffset != 0 ? options.CustomOffset : Settings().CreateOffset;
  const Vec2 offset = options.IsNeedStartOffset ? radius * Random().InsideUnitCircle() : Vec2(0);

  SceneObject& layer = flyTransform->Object();
  auto& icon = flight.Look->CollectedPrefab->Instantiate<UiRect>(&layer);
  icon.Object().SetLocalScale(Vec3(options.CustomScale));
  // The scatter is added in world space, before the conversion to the layer's space.
  icon.SetAnchoredPosition(layer.InverseTransformPoint(flight.Start + Vec3(offset, 0)));
  return icon;
}

}  // namespace game
