#pragma once

#include "flow/data/ResourceType.h"
#include "ui/currency/ICollectHudElement.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The counter of one resource.
class BaseResourceLabel : public HudElement, public ICollectHudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, hudElementType, isWithIcon, resourceType, resourceLabel, flyTransform)

  HudElementType Type() const override { return hudElementType; }
  /// Also forgets the senders, whose flights end with the scene.
  void Shutdown() override;
  void UpdateView() override { ShowLiveAmount(isWithIcon); }

  SceneObject& FlyTransform() const override { return *flyTransform; }
  bool IsAutoUpdate() const override { return FakesSenders.empty(); }
  /// A sender may hold the counter more than once.
  void EnableFakeCounter(const void* sender) override;
  void DisableFakeCounter(const void* sender) override;
  void ManualUpdate(BigDouble additionalValue) override;
  BigDouble Currency() const override;
  void UpdateFakeCurrency(BigDouble value) override { FakeCurrency += value; }

 private:
  void OnFrame() override;

  void ShowLiveAmount(bool showsIcon);

  HudElementType hudElementType{};
  bool isWithIcon = false;
  ResourceType resourceType{};
  Ref<Label> resourceLabel;
  Ref<SceneObject> flyTransform;
  /// The live amount that was shown last.
  BigDouble previousCurrency;
};

}  // namespace game
