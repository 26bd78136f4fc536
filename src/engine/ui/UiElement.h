#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class Painter;
class UiRect;

/// What an object inherits from the UI elements on it and above it.
struct UiState {
  const Canvas* Root = nullptr;
  int SortingOrder = 0;
  Color Tint;
  bool IsGrey = false;
  bool IsInteractable = true;
  bool BlocksTouches = true;
  bool IgnoresInputSwitch = false;
  /// Only what lies inside shows; in the space of `Root`.
  Rect Clip{Vec2(-Unbounded), Vec2(Unbounded)};

  static constexpr float Unbounded = 1e9f;
};

/// Base of the components that give a UI rectangle its look or behaviour.
class UiElement : public Component {
 public:
  UiRect& Rectangle() const;

  /// Changes what this object and its descendants inherit.
  virtual void Influence(UiState&) const {}
  /// Whether a touch inside the rectangle stops here.
  virtual bool CatchesTouches() const { return false; }
  virtual void Paint(Painter&) const {}

 protected:
  void OnLoaded() override { Rectangle(); }

  /// Has `Arrange` called before the frame is drawn.
  void RequestArrange();
  /// Sizes and places whatever the element controls.
  virtual void Arrange() {}
  /// The rectangle has a new size, or a child's has come, gone or been resized.
  virtual void OnLayoutChanged() {}

 private:
  friend class Canvases;
  friend class UiRect;

  void ArrangeNow();

  mutable UiRect* rectangle = nullptr;
  bool isArrangeDue = false;
};

/// An element that is drawn.
class Graphic : public UiElement, public AnimatedPropertySource {
 public:
  STORED_FIELDS(Color, BlocksTouches)

  bool CatchesTouches() const override { return BlocksTouches; }
  std::optional<AnimatedProperty> FindAnimatedProperty(std::string_view name) override;

  engine::Color Color;
  bool BlocksTouches = false;
};

}  // namespace engine
