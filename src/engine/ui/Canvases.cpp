#include "engine/ui/Canvases.h"

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Each round carries a change one level up or down the tree. Layouts that contradict each other never
/// settle.
constexpr int MaxLayoutRounds = 32;

/// By index, since asking an element for its rectangle may add one.
template <class Visit>
void ForEachComponent(const SceneObject& object, Visit visit) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) visit(*object.Components()[i]);
}

void ApplyInfluences(const SceneObject& object, UiState& state) {
  ForEachComponent(object, [&](Component& component) {
    auto* element = dynamic_cast<UiElement*>(&component);
    if (element && element->IsRunning()) element->Influence(state);
  });
}

void WalkSubtree(const SceneObject& object, const UiState& state, Canvases::Visitor visit) {
  ForEachComponent(object, [&](Component& component) {
    if (component.IsRunning()) visit(component, state);
  });
  for (const auto& child : object.Children()) {
    if (!child->IsActive()) continue;
    const auto* inner = child->FindComponent<Canvas>();
    if (inner && inner->IsRunning() && inner->IsDrawnApart()) continue;
    UiState childState = state;
    ApplyInfluences(*child, childState);
    WalkSubtree(*child, childState, visit);
  }
}

/// Rises from back to front.
std::tuple<float, int, float> DrawingOrder(const Canvas& canvas) {
  const int order = Canvases::StateOf(canvas.Object()).SortingOrder;
  const Camera* camera = canvas.FindCamera();
  if (!camera) return {0, order, 0};
  return {camera->Depth, order, -camera->WorldToViewport(canvas.Object().Position()).z};
}

}  // namespace

void Canvases::UpdateLayout() {
  // Pictures are made for the reference size, and drawn at the screen's share of it.
  SpriteAtlas::Get().SetDrawingScale(Canvas::PixelsPerUnit());
  canvases.ForEach([](Canvas& canvas) { canvas.Refresh(); });
  for (int round = 0; round < MaxLayoutRounds && !pending.empty(); ++round) ArrangePending();
}

void Canvases::ArrangePending() {
  const std::size_t count = pending.size();
  for (std::size_t i = 0; i < count; ++i) {
    UiElement* element = pending[i].Get();
    if (element && std::exchange(element->isArrangeDue, false) && element->IsRunning()) element->ArrangeNow();
  }
  pending.erase(pending.begin(), pending.begin() + count);
}

void Canvases::Rebuild(SceneObject& top) {
  // The second pass lets wrapped texts answer the widths that the first gave them.
  ArrangeSubtree(top);
  ArrangeSubtree(top);
}

void Canvases::ArrangeSubtree(SceneObject& object) {
  for (const auto& child : object.Children()) ArrangeSubtree(*child);
  ForEachComponent(object, [](Component& component) {
    auto* element = dynamic_cast<UiElement*>(&component);
    if (element && element->IsEnabled()) element->ArrangeNow();
  });
}

const std::vector<PlacedElement>& Canvases::Collect() {
  std::multimap<std::tuple<float, int, float>, const Canvas*> sorted;
  canvases.ForEach([&](const Canvas& canvas) {
    if (canvas.IsDrawnApart()) sorted.emplace(DrawingOrder(canvas), &canvas);
  });

  placed.clear();
  for (const auto& [order, canvas] : sorted) {
    Walk(*canvas, [this](Component& component, const UiState& state) {
      if (auto* element = dynamic_cast<UiElement*>(&component)) placed.push_back({element, state});
    });
  }
  return placed;
}

void Canvases::Walk(const Canvas& canvas, Visitor visit) {
  WalkSubtree(canvas.Object(), StateOf(canvas.Object()), visit);
}

UiState Canvases::StateOf(const SceneObject& object) {
  UiState state = object.Parent() ? StateOf(*object.Parent()) : UiState();
  ApplyInfluences(object, state);
  return state;
}

}  // namespace engine
