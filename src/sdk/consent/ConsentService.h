#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "outside/consent/ConsentDialogs.h"

namespace game {

/// Shows the two consent dialogs.
class ConsentService final : public Trackable {
 public:
  using StatusCallback = std::function<void(outside::ConsentStatus, const std::string& purposeConsent)>;

  ConsentService(outside::ConsentForm& form, outside::TermsDialog& termsOfServiceDialog,
                 std::string termsOfServiceLink, std::string privacyPolicyLink);

  /// `onStatusChanged` may be called several times.
  void AskCmp(StatusCallback onStatusChanged);
  void AskTermsOfService(std::function<void()> onClosed);
  /// No platform of this game has a tracking prompt.
  void AskAtt(const std::function<void(bool)>& /*onFinish*/) {}

 private:
  Ref<outside::ConsentForm> form;
  Ref<outside::TermsDialog> termsOfServiceDialog;
  std::string termsOfServiceLink, privacyPolicyLink;
};

}  // namespace game
