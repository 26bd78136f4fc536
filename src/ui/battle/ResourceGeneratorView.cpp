/*
 * Shows a resource by polling its generator on each Run. The text and the stock bar are redrawn
 * only when the stock differs from the last one shown, while the progress of the next unit is
 * updated each time. When that progress bar reports that it is full, the icon bounces.
 */
#include "ui/battle/ResourceGeneratorView.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "flow/state/RuntimeData.h"
#include "ui/battle/GeneratorQueries.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {
namespace {

constexpr float BounceScale = 1.1f;
constexpr float SwellSeconds = 0.15f;

}  // namespace

void ResourceGeneratorView::Init(const Trackable& owner) {
  // Two yoyo loops swell the icon and shrink it back, in 0.3 seconds. The tween is kept and starts
  // paused, so Restart can replay it until Shutdown kills it.
  energyBounce =
      TweenScale(IconTransform(), BounceScale, SwellSeconds).Looped(2, LoopType::Yoyo).Kept().Pause();
  energyProgressBar->OnFillMaxEnd.Subscribe(owner, [this](UIProgressBar&) { Energy_OnFillMaxEnd(); });
}

void ResourceGeneratorView::UpdateView() {
  if (const ResourceGenerator* generator = FindGenerator(resourceGeneratorFilter, ResourceType))
    ShowStock(0, *generator);
}

void ResourceGeneratorView::Run() {
  const ResourceGenerator* generator = FindGenerator(resourceGeneratorFilter, ResourceType);
  if (!generator) return;
  const BigDouble stock = Shared<RuntimeData>::Get().GetResourceValue(ResourceType);
  if (stock != currentValue) ShowStock(stock, *generator);
  energyProgressBar->UpdateFill(GeneratedShare(*generator), false);
}

SceneObject& ResourceGeneratorView::IconTransform() const { return energyProgressBar->Object(); }

void ResourceGeneratorView::ShowStock(BigDouble stock, const ResourceGenerator& generator) {
  currentValue = stock;
  resourceText->SetText(fmt::format("{}/{}", BigDouble::Round(stock), generator.MaxValue));
  // A stock of 30 with a capacity of 120 gives 25 percent.
  progressBar->SetPercent(100 * InverseLerp(0, generator.MaxValue, stock.ToDouble()));
}

}  // namespace game
