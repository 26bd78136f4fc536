/*
 * Settles the player's consent in two steps, the CMP form and then the terms of service, and
 * writes the answers to the settings. Answers are kept in the preferences, so a later launch
 * restores them without asking. CollectConsent runs the steps and waits for each, since the
 * service answers through callbacks.
 */
#include "sdk/consent/ConsentFlow.h"

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "sdk/analytics/VelkaroAnalyticsWrapper.h"
#include "sdk/consent/ConsentService.h"
#include "sdk/settings/VelkaroSdkSettings.h"

namespace game {
namespace {

using outside::ConsentStatus;

constexpr const char* CmpConsentKey = "cmpConsent";
constexpr const char* IsEeuKey = "isEeu";
constexpr const char* CmpPurposeStringKey = "cmpPurposeString";
constexpr const char* TermsOfServiceConsentKey = "termsOfServiceConsent";
// Tells "never answered" from a stored 0, which is an answer.
constexpr int Absent = -1;

int Stored(const char* key) { return Preferences::Get().GetInt(key, Absent); }

void RestoreCmpConsent(VelkaroSdkSettings& settings) {
  settings.CmpConsent = Stored(CmpConsentKey) == 1;
  settings.Eeu = Stored(IsEeuKey) == 1;
  settings.CmpPurposeString = Preferences::Get().GetString(CmpPurposeStringKey);
}

void OnCmpStatus(VelkaroSdkSettings& settings, ConsentStatus status, const std::string& purposeConsent) {
  LogInfo("[Velkaro SDK] consentStatus = {}", status);
  // An error ends the wait but stores nothing, so the question comes up again on the next launch.
  if (status == ConsentStatus::UNKNOWN) settings.IsSkippingCmpConsentBecauseOfError = true;
  // Any other status neither stores an answer nor ends the wait.
  if (status != ConsentStatus::OBTAINED && status != ConsentStatus::NOT_REQUIRED) return;

  // One flag fills both keys: OBTAINED stores 1 for region and consent, NOT_REQUIRED stores 0 for
  // both.
  const bool consent = status == ConsentStatus::OBTAINED;
  Preferences::Get().SetString(CmpPurposeStringKey, purposeConsent);
  Preferences::Get().SetInt(IsEeuKey, consent);
  Preferences::Get().SetInt(CmpConsentKey, consent);  // Last, as it vouches for the other two.
  // Reads back what was just stored, so a first answer and a restored one reach the settings the
  // same way.
  RestoreCmpConsent(settings);
  LogInfo("[Velkaro SDK] velkaroSdkSettings eea = {}", settings.Eeu);
  LogInfo("[Velkaro SDK] isEeu = {}", Stored(IsEeuKey));
  VelkaroAnalyticsWrapper::Instance().TrackEvent("CmpConsent", {{"accept", consent}});
}

void CheckCmpConsent(ConsentService& service, VelkaroSdkSettings& settings) {
  if (Stored(CmpConsentKey) != Absent) return RestoreCmpConsent(settings);
  service.AskCmp([&settings](ConsentStatus status, const std::string& purposeConsent) {
    OnCmpStatus(settings, status, purposeConsent);
  });
}

void CheckTermsOfService(ConsentService& service, VelkaroSdkSettings& settings) {
  const int answer = Stored(TermsOfServiceConsentKey);
  const int isEeu = Stored(IsEeuKey);
  LogInfo("[Velkaro SDK] termsOfServiceConsent: {}", answer);
  LogInfo("[Velkaro SDK] isEeuStored: {}", isEeu);
  // The terms are asked only when the stored region is 0 and no answer exists. With region 1, or
  // -1 after a CMP error, the step ends at once, and a missing answer gives false.
  if (answer != Absent || isEeu != 0) {
    settings.TermsOfServiceConsent = answer == 1;
    return;
  }
  service.AskTermsOfService([&settings] {
    // Only acceptance is reported and stored; until it comes, CollectConsent keeps waiting.
    Preferences::Get().SetInt(TermsOfServiceConsentKey, 1);
    settings.TermsOfServiceConsent = true;
  });
}

}  // namespace

// The routine keeps references across its waits, so the service and the settings must live until
// it ends.
Routine CollectConsent(ConsentService& service, VelkaroSdkSettings& settings) {
  LogInfo("[Velkaro SDK] CheckCmpConsent");
  CheckCmpConsent(service, settings);
  co_await Until(
      [&] { return settings.CmpConsent.has_value() || settings.IsSkippingCmpConsentBecauseOfError == true; });
  LogInfo("[Velkaro SDK] CheckCmpConsent completed");

  LogInfo("[Velkaro SDK] CheckTermsOfService");
  // Must follow the first wait, as it reads the region which that step stores.
  CheckTermsOfService(service, settings);
  co_await Until([&] { return settings.TermsOfServiceConsent.has_value(); });
  LogInfo("[Velkaro SDK] CheckTermsOfService completed");
  co_await NextFrame();
}

}  // namespace game
