#pragma once

#include <optional>

#include "sdk/consent/ConsentService.h"

namespace outside {
class AdMediation;
}

namespace game {

struct VelkaroSdkSettings;

/// The root of the publisher's layer. Once its object is activated it gives the player an id, collects
/// consent and starts analytics; from then on it delivers the queued events every frame.
class VelkaroSdkCore final : public Component {
 public:
  static constexpr const char* version = "2.2.0";

  STORED_FIELDS(adMediation, consentForm, termsDialog)

  /// False until consent has been collected and analytics started.
  static bool Initialized();
  /// The settings that the live core loaded.
  static game::VelkaroSdkSettings& VelkaroSdkSettings();

  /// No platform of this game has a tracking prompt.
  void CheckAttConsent() {}

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause(bool isPaused) override;

  void SetUpPlayer();
  Routine Load();

  Ref<outside::AdMediation> adMediation;
  Ref<outside::ConsentForm> consentForm;
  Ref<outside::TermsDialog> termsDialog;

  game::VelkaroSdkSettings* velkaroSdkSettings = nullptr;
  std::optional<ConsentService> consentService;
  bool isInitialized = false;
  bool actualPauseStatus = false;
};

}  // namespace game
