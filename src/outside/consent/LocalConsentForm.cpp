/*
 * Asks for consent with a dialog in the scene and keeps the answer as a string with one digit per
 * purpose. Initialize wires the buttons and reports completion before it returns, ShowIfRequired
 * decides whether the dialog appears, and both answers end in Answer.
 */
#include "outside/consent/LocalConsentForm.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "outside/Links.h"

namespace outside {

void LocalConsentForm::Initialize(const std::string& privacyPolicyLink, std::function<void()> onDone) {
  agreeButton->Clicked.Subscribe(*this, [this] { Answer(true); });
  refuseButton->Clicked.Subscribe(*this, [this] { Answer(false); });
  privacyPolicyButton->Clicked.Subscribe(*this, [privacyPolicyLink] { OpenLink(privacyPolicyLink); });
  onDone();
}

void LocalConsentForm::ShowIfRequired() {
  const std::string region = engine::Platform::Get().Region();
  const bool isRequired = region.empty() || std::ranges::count(regions, region) > 0;
  view->SetActive(isRequired);
  StatusChanged.Raise(isRequired ? ConsentStatus::REQUIRED : ConsentStatus::NOT_REQUIRED);
}

void LocalConsentForm::Answer(bool isGranted) {
  // Agreeing gives "1111" and refusing "0000". The string is set before the status is raised, so a
  // handler can already read it.
  purposeConsent.assign(PurposeCount, isGranted ? '1' : '0');
  view->SetActive(false);
  StatusChanged.Raise(ConsentStatus::OBTAINED);
}

}  // namespace outside
