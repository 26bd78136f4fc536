#pragma once

#include "engine/tween/Tween.h"
#include "ui/transitions/Transition.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

/// Fades a full-screen image in and out, on game time. It has no room for a text.
class FadeTransition final : public Transition {
 public:
  STORED_FIELDS(canvas, image, duration)

  void ShowTransition(Callback finishCallback) override;
  void ShowTransition(Callback finishCallback, bool, std::string_view) override {
    ShowTransition(std::move(finishCallback));
  }
  void HideTransition(Callback finishCallback) override;
  void HideTransition(Callback finishCallback, bool) override { HideTransition(std::move(finishCallback)); }

 private:
  Ref<Canvas> canvas;
  Ref<Image> image;
  float duration = 1;
  /// The latest request; an earlier fade that ends later leaves the canvas alone.
  bool isCovering = false;
};

}  // namespace game
