/*
 * Declares a terms dialog made of scene widgets, which passes from Show to its callback through
 * the accept button.
 */
#pragma once

#include "outside/consent/ConsentDialogs.h"

namespace engine {
class Button;
}

namespace outside {

class LocalTermsDialog final : public TermsDialog {
 public:
  STORED_FIELDS(view, acceptButton, termsOfServiceButton, privacyPolicyButton)

  void Show(const std::string& termsOfServiceLink, const std::string& privacyPolicyLink,
            std::function<void()> onClosed) override;

 private:
  engine::Ref<engine::SceneObject> view;
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> termsOfServiceButton;
  engine::Ref<engine::Button> privacyPolicyButton;
  // Holds the button subscriptions from Show until the player accepts.
  engine::Scope whileShown;
};

}  // namespace outside
