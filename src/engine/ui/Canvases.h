#pragma once

#include <vector>

#include "engine/base/FunctionView.h"
#include "engine/base/Module.h"
#include "engine/scene/Roster.h"
#include "engine/ui/UiElement.h"

namespace engine {

class TypeRegistry;

/// A running element together with what it inherits.
struct PlacedElement {
  UiElement* Element = nullptr;
  UiState State;
};

/// Keeps the canvases fitted to the screen and their layouts up to date, and knows the order of their
/// elements.
class Canvases final : public Module<Canvases> {
 public:
  /// Does all pending layout now; the engine calls it before drawing.
  void UpdateLayout();
  /// Arranges every enabled element of the subtree now, active or not.
  void Rebuild(SceneObject& top);

  /// Every running element under a canvas, from back to front. The list holds until the next call.
  const std::vector<PlacedElement>& Collect();

  using Visitor = FunctionView<void(Component&, const UiState&)>;
  /// Visits the running components that are drawn together with `canvas`, from back to front.
  static void Walk(const Canvas& canvas, Visitor visit);
  /// What the object inherits, its own elements included.
  static UiState StateOf(const SceneObject& object);

 private:
  friend class Canvas;
  friend class UiElement;

  void ArrangePending();
  void ArrangeSubtree(SceneObject& object);

  Roster<Canvas> canvases;
  std::vector<Ref<UiElement>> pending;
  std::vector<PlacedElement> placed;
};

void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
