#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "sdk/ads/IAdsService.h"

namespace game {

/// Reports the revenue of every rewarded ad and interstitial that opens.
class ImpressionAchivements final : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<ImpressionData> impressionsQueue;
};

}  // namespace game
