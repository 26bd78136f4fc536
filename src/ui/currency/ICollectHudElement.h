#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/base/BigDouble.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

/// A counter that flying currency reaches. While any sender, which is any address, holds its fake counter, it
/// shows a running total that grows as icons land, in place of the live amount.
class ICollectHudElement {
 public:
  /// Where the icons fly to.
  virtual SceneObject& FlyTransform() const = 0;
  virtual bool IsAutoUpdate() const { return false; }
  virtual void EnableFakeCounter(const void* /*sender*/) {}
  virtual void DisableFakeCounter(const void* /*sender*/) {}
  /// One icon's share has arrived.
  virtual void ManualUpdate(BigDouble additionalValue) = 0;
  /// The last icon has arrived.
  virtual void PlayCollectedAnimation() {}
  /// The live amount.
  virtual BigDouble Currency() const { return {}; }
  virtual void UpdateFakeCurrency(BigDouble /*value*/) {}

  std::vector<const void*> FakesSenders;
  BigDouble FakeCurrency;

 protected:
  ~ICollectHudElement() = default;
};

}  // namespace game
