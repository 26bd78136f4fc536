#pragma once

#include "core/entities/Filter.h"
#include "engine/base/BigDouble.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "flow/data/ResourceType.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class SizableUIProgressBar;
class UIProgressBar;
struct ResourceGenerator;

/// Shows a generated resource: its stock against the capacity, and how far the next unit has come.
class ResourceGeneratorView final : public Component {
 public:
  STORED_FIELDS(ResourceType, resourceText, energyProgressBar, progressBar)

  /// It listens for as long as `owner` lives.
  void Init(const Trackable& owner);
  void Shutdown() { energyBounce.CompleteAndKill(); }
  /// Shows an empty stock, until the next `Run`.
  void UpdateView();
  void Run();

  SceneObject& IconTransform() const;

  game::ResourceType ResourceType{};

 private:
  void Energy_OnFillMaxEnd() const { energyBounce.Restart(); }
  void ShowStock(BigDouble stock, const ResourceGenerator& generator);

  Ref<Label> resourceText;
  Ref<UIProgressBar> energyProgressBar;
  Ref<SizableUIProgressBar> progressBar;
  /// The stock that was shown last.
  BigDouble currentValue;
  Filter<ResourceGenerator> resourceGeneratorFilter;
  Tween energyBounce;
};

}  // namespace game
