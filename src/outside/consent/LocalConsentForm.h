/*
 * Declares a consent form whose regions and widgets come from stored fields, while the answer
 * lives in memory alone.
 */
#pragma once

#include <vector>

#include "outside/consent/ConsentDialogs.h"

namespace engine {
class Button;
}

namespace outside {

/// Asks in the listed regions, and wherever the device does not tell its region.
class LocalConsentForm final : public ConsentForm {
 public:
  STORED_FIELDS(regions, view, agreeButton, refuseButton, privacyPolicyButton)

  void Initialize(const std::string& privacyPolicyLink, std::function<void()> onDone) override;
  void ShowIfRequired() override;
  std::string PurposeConsent() const override { return purposeConsent; }

 private:
  // The length of the consent string; one press answers for all the purposes together.
  static constexpr int PurposeCount = 4;

  void Answer(bool isGranted);

  std::vector<std::string> regions;
  engine::Ref<engine::SceneObject> view;
  engine::Ref<engine::Button> agreeButton;
  engine::Ref<engine::Button> refuseButton;
  engine::Ref<engine::Button> privacyPolicyButton;
  // Empty until the player answers. It is not a stored field, so a new object starts without an
  // answer.
  std::string purposeConsent;
};

}  // namespace outside
