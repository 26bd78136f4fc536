#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace outside {

/// The full-screen placeholder ad. It counts down in real time, since the game stands still beneath it, and
/// can be closed at any moment.
class HouseAd final : public engine::Component {
 public:
  STORED_FIELDS(closeButton, countdownLabel, countdownRing, rewardPending, rewardEarned, finishedMark)

  void Open(float seconds, bool isRewarded);
  bool IsFinished() const { return timeLeft <= 0; }

  engine::Event<> Finished;
  engine::Event<> Closed;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void UpdateView();

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Label> countdownLabel;
  engine::Ref<engine::Image> countdownRing;
  engine::Ref<engine::SceneObject> rewardPending;
  engine::Ref<engine::SceneObject> rewardEarned;
  engine::Ref<engine::SceneObject> finishedMark;
  float duration = 0;
  float timeLeft = 0;
  bool hasReward = false;
};

}  // namespace outside
