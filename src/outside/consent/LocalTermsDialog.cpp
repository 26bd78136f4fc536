/*
 * Shows a terms dialog whose button handlers belong to a single showing and end when the player
 * accepts.
 */
#include "outside/consent/LocalTermsDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "outside/Links.h"

namespace outside {

void LocalTermsDialog::Show(const std::string& termsOfServiceLink, const std::string& privacyPolicyLink,
                            std::function<void()> onClosed) {
  // Accepting ends all three subscriptions, so the next showing does not add a second set that
  // would open a link twice.
  termsOfServiceButton->Clicked.Subscribe(whileShown, [termsOfServiceLink] { OpenLink(termsOfServiceLink); });
  privacyPolicyButton->Clicked.Subscribe(whileShown, [privacyPolicyLink] { OpenLink(privacyPolicyLink); });
  acceptButton->Clicked.Subscribe(whileShown, [this, onClosed = std::move(onClosed)] {
    whileShown.End();
    view->SetActive(false);
    onClosed();
  });
  view->SetActive(true);
}

}  // namespace outside
