#pragma once

#include <functional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Both dialogs report on the main thread.
namespace outside {

NAMED_ENUM(ConsentStatus, UNKNOWN = 0, NOT_REQUIRED = 1, REQUIRED = 2, OBTAINED = 3);

/// Asks for consent to the use of personal data, where the law requires that.
class ConsentForm : public engine::Component {
 public:
  virtual void Initialize(const std::string& privacyPolicyLink, std::function<void()> onDone) = 0;
  virtual void ShowIfRequired() = 0;
  /// A character for each purpose, the first purpose first: "1" when it was granted.
  virtual std::string PurposeConsent() const = 0;

  /// `OBTAINED` means that the player has answered, also by refusing; `UNKNOWN` that the form has failed.
  engine::Event<ConsentStatus> StatusChanged;
};

/// Presents the terms of service, which the player accepts by closing it.
class TermsDialog : public engine::Component {
 public:
  virtual void Show(const std::string& termsOfServiceLink, const std::string& privacyPolicyLink,
                    std::function<void()> onClosed) = 0;
};

}  // namespace outside
