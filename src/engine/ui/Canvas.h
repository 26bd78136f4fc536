#pragma once

#include <optional>

#include "engine/base/Enum.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Camera;
class CanvasRenderer;

NAMED_ENUM(CanvasMode, Screen, World);

/// The top of a tree of UI objects, drawn by the cameras that see its object's layer. A screen canvas covers
/// the screen and hangs in front of its orthographic camera; a world canvas stays where its object is. Inside
/// another canvas it only sets the layer and, with `OverrideSorting`, the order of its subtree.
class Canvas final : public UiElement {
 public:
  STORED_FIELDS(Mode, Camera, SortingOrder, OverrideSorting, IgnoresInputSwitch)

  /// A screen canvas is at least this large, and grows along one axis to take the shape of the screen.
  static constexpr Vec2 ReferenceSize{1080, 1920};
  /// The screen pixels of one unit of a screen canvas.
  static float PixelsPerUnit();

  bool IsRoot() const { return Outer() == nullptr; }
  /// Whether its subtree is drawn by itself, and not as a part of the canvas around it.
  bool IsDrawnApart() const;
  /// `Camera`, or the one that stands in for it. A screen canvas without any is laid out in screen pixels.
  const engine::Camera* FindCamera() const;

  /// Where a world point shows, in screen pixels. For a root canvas, like `ScreenToWorld`.
  Vec2 WorldToScreen(Vec3 point) const;
  /// The point of the canvas's plane under a screen pixel, if any.
  std::optional<Vec3> ScreenToWorld(Vec2 pixel) const;

  void Influence(UiState& state) const override;

  CanvasMode Mode = CanvasMode::Screen;
  /// When empty, the first running camera that sees the canvas's layer.
  Ref<engine::Camera> Camera;
  /// Higher orders are drawn later and touched first.
  int SortingOrder = 0;
  /// Lifts a nested canvas out of its parents' order and clipping.
  bool OverrideSorting = false;
  /// The subtree takes touches even while `TouchRouter::IsEnabled` is off.
  bool IgnoresInputSwitch = false;

 private:
  friend class Canvases;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  const Canvas* Outer() const;
  void Refresh();
  void FitToScreen();

  Ref<CanvasRenderer> renderer;
};

}  // namespace engine
