#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "flow/data/HudElementType.h"

namespace engine {
class AlphaGroup;
class EcsWorld;
class UiRect;
}  // namespace engine

namespace game {

class RuntimeData;

/// How an element comes and goes: not at all, by switching its object, by sliding between its two slots, by
/// fading, or by its own `CustomAppear`.
NAMED_ENUM(HudElementAppearType, None = 0, SimpleSwitch = 10, Position = 20, Fade = 30, Custom = 100);

/// A panel, button or counter over the battlefield. `HudService` drives it; overrides call the base first.
class HudElement : public Component {
 public:
  STORED_FIELDS(AppearType, HiddenSlot, VisibleSlot)

  virtual HudElementType Type() const = 0;
  /// At the start of each gameplay scene, with the object active.
  virtual void Init();
  virtual void Shutdown();
  /// Before the appear animation starts, so the object may still be inactive.
  virtual void Show() { isShown = true; }
  /// After the hide animation has started.
  virtual void Hide();
  /// Every frame, visible or not.
  virtual void Run() {}
  /// After every show, and whenever the element's data or the language has changed.
  virtual void UpdateView() {}
  /// An override switches the object itself, and leaves its animation, if any, in `Sequence`.
  virtual void CustomAppear(bool /*isShowing*/, bool /*isImmediately*/) {}

  bool IsInited() const { return isInited; }
  bool IsShown() const { return isShown; }

  HudElementAppearType AppearType = HudElementAppearType::None;
  Ref<UiRect> HiddenSlot;
  Ref<UiRect> VisibleSlot;
  Ref<UiRect> UiRectangle;
  Ref<engine::AlphaGroup> AlphaGroup;
  /// The current or last appear animation.
  Tween Sequence;

 protected:
  /// Owners for what should end at `Shutdown`, and at `Hide`.
  const Scope& WhileInited() const { return initedScope; }
  const Scope& WhileShown() const { return shownScope; }

  void OnLoaded() override;

  /// Both are set from `Init` to `Shutdown`.
  RuntimeData* runtimeData = nullptr;
  Ref<EcsWorld> world;

 private:
  Scope initedScope;
  Scope shownScope;
  bool isInited = false;
  bool isShown = false;
};

}  // namespace game
