/*
 * Passes the consent questions to two outside dialogs and hands the player's answers back through
 * callbacks. The form reports through its status event and the terms dialog through a closing
 * callback; both receive the privacy policy link given at construction.
 */
#include "sdk/consent/ConsentService.h"

#include "engine/base/Log.h"

namespace game {

ConsentService::ConsentService(outside::ConsentForm& form, outside::TermsDialog& termsOfServiceDialog,
                               std::string termsOfServiceLink, std::string privacyPolicyLink)
    : form(form),
      termsOfServiceDialog(termsOfServiceDialog),
      termsOfServiceLink(std::move(termsOfServiceLink)),
      privacyPolicyLink(std::move(privacyPolicyLink)) {}

void ConsentService::AskCmp(StatusCallback onStatusChanged) {
  // Subscribed before Initialize, so that a status raised during initialization still reaches the
  // callback.
  form->StatusChanged.Subscribe(
      *this, [this, onStatusChanged = std::move(onStatusChanged)](outside::ConsentStatus status) {
        LogInfo("[Consent] SetOnStatusChangedListener callback PurposeConsent:{}", form->PurposeConsent());
        LogInfo("[Consent] SetOnStatusChangedListener callback status:{}", status);
        onStatusChanged(status, form->PurposeConsent());
      });
  form->Initialize(privacyPolicyLink, [form = form] { form->ShowIfRequired(); });
}

void ConsentService::AskTermsOfService(std::function<void()> onClosed) {
  termsOfServiceDialog->Show(termsOfServiceLink, privacyPolicyLink, std::move(onClosed));
}

}  // namespace game
