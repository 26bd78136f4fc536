#pragma once

#include "ui/transitions/Transition.h"

namespace engine {
class AnimationController;
class Label;
}  // namespace engine

namespace game {

/// Covers the screen with a splash animation, with or without a text. It runs on real time.
class LoadingTransition final : public Transition {
 public:
  STORED_FIELDS(universeLabel, animationController)

  void ShowTransition(Callback finishCallback) override;
  void ShowTransition(Callback finishCallback, bool isShowWithInfo, std::string_view infoText) override;
  void HideTransition(Callback finishCallback) override { HideTransition(std::move(finishCallback), false); }
  void HideTransition(Callback finishCallback, bool isHideWithInfo) override;

 private:
  void Play(std::string_view state, Callback finishCallback);

  Ref<Label> universeLabel;
  Ref<AnimationController> animationController;
};

}  // namespace game
