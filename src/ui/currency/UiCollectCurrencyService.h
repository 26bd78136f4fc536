#pragma once

#include <functional>
#include <memory>

#include "engine/base/BigDouble.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "flow/data/ResourceType.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

class ICollectHudElement;

struct FlightOptions {
  /// The icons start scattered within `CustomOffset` world units, or with 0 within the usual radius.
  bool IsNeedStartOffset = true;
  float CustomOffset = 0;
  /// In real seconds.
  float StartDelay = 0;
  float CustomScale = 1;
};

/// Sends icons from the place of a reward to the counter of its resource. To have the counter count them:
/// `EnableFakeCounter`, credit the reward, `FlyCurrency`, and on completion `DisableFakeCounter`.
class UiCollectCurrencyService final : public Component {
 public:
  /// At the start of a gameplay scene, after the HUD elements.
  void Init();
  /// Flights end with their world: nothing more of them lands or completes.
  void Shutdown();

  void EnableFakeCounter(const void* sender, ResourceType type) const;
  void DisableFakeCounter(const void* sender, ResourceType type) const;

  /// Shares `resultValue` out among at least two icons. `position` is the world position of a place in the
  /// UI.
  void FlyCurrency(ResourceType type, BigDouble resultValue, int count, Vec3 position,
                   std::function<void()> onComplete = {}, const FlightOptions& options = {});
  /// A flight that carries nothing.
  void FakeFlyCurrency(ResourceType type, int count, Vec3 position, std::function<void()> onComplete = {},
                       const FlightOptions& options = {});

  OrderedMap<ResourceType, ICollectHudElement*> CollectedHudElements;

 private:
  struct Flight;

  void Launch(ResourceType type, Flight flight);
  Routine FlyIcon(std::shared_ptr<Flight> flight, float delay);
  UiRect& SpawnIcon(const Flight& flight) const;

  Ref<UiRect> flyTransform;
  Scope flights;
};

}  // namespace game
