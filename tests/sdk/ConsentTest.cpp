/*
 * Launches the game in different regions and checks that it waits for a consent answer, passes
 * that answer to the ad and attribution services and remembers it after a restart. The
 * parameterized test covers the ordinary answers; the other two cover a form that fails and links
 * that must not count as an answer.
 */
#include "engine/base/Preferences.h"
#include "outside/consent/ConsentDialogs.h"
#include "sdk/PublisherTest.h"
#include "sdk/VelkaroSdkCore.h"

namespace game {
namespace {

using testing::HasSubstr;

// Answer is the name of the button to tap and also names the test, so it must be unique among the
// cases. SharedOptions is the text expected in the attribution journal.
struct ConsentCase {
  const char* Region;
  const char* Answer;
  bool IsConsenting;
  const char* SharedOptions;
};

class ConsentAnswerTest : public PublisherTest, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentAnswerTest, IsAskedOnceAndPassedOn) {
  platform.Settings.Region = GetParam().Region;
  Launch();
  // However long the question stays open, the SDK must not start before it is answered.
  RunSeconds(8);
  EXPECT_FALSE(VelkaroSdkCore::Initialized());
  // Two differing booleans mean that exactly one of the dialogs is offered.
  EXPECT_NE(CanTap("AcceptTerms"), CanTap("GiveConsent"));

  Tap(GetParam().Answer);
  AwaitGameMode();
  EXPECT_EQ(Mediation().HasConsent(), GetParam().IsConsenting);
  EXPECT_THAT(data.Read("analytics/attribution.jsonl"), HasSubstr(GetParam().SharedOptions));
  const std::string userId = Preferences::Get().GetString("velkaro_internal_user_id");
  EXPECT_THAT(userId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  Restart();
  EXPECT_EQ(Mediation().HasConsent(), GetParam().IsConsenting);
  EXPECT_EQ(Preferences::Get().GetString("velkaro_internal_user_id"), userId);
  // A second entry after the restart would mean that the player was asked again.
  EXPECT_THAT(Events("events"), testing::Contains("CmpConsent").Times(1));
}

INSTANTIATE_TEST_SUITE_P(
    Regions, ConsentAnswerTest,
    testing::Values(
        ConsentCase{"US", "AcceptTerms", true, R"("eea":"0","ad_personalization":"1","ad_user_data":"1")"},
        ConsentCase{"DE", "GiveConsent", true, R"("eea":"1","ad_personalization":"1","ad_user_data":"1")"},
        ConsentCase{"DE", "RefuseConsent", false,
                    R"("eea":"1","ad_personalization":"0","ad_user_data":"0")"}),
    [](const auto& info) { return info.param.Answer; });

using ConsentTest = PublisherTest;

TEST_F(ConsentTest, AFailedFormStartsTheGameWithoutConsentAndAsksAgain) {
  platform.Settings.Region = "FR";
  Launch();
  player.WaitFor(Target::Object("GiveConsent"));
  // Raises the form's status directly in place of a tap, as a form that ended without an answer
  // would.
  Scenes::Get().Require<outside::ConsentForm>().StatusChanged.Raise(outside::ConsentStatus::UNKNOWN);
  AwaitGameMode();
  EXPECT_FALSE(Mediation().HasConsent());

  Launch();
  // The failure was not stored as a refusal, so the next launch asks again.
  player.WaitFor(Target::Object("GiveConsent"));
}

TEST_F(ConsentTest, TheLinksOpenTheShippedPagesAndAcceptNothing) {
  Launch();
  Tap("TermsOfService");
  Tap("PrivacyPolicy");
  ASSERT_THAT(platform.OpenedLinks, testing::ElementsAre(testing::MatchesRegex("file:///.*/terms.html"),
                                                         HasSubstr("privacy.html")));

  // Had opening a link counted as acceptance, this launch would not offer the button again.
  Launch();
  player.WaitFor(Target::Object("AcceptTerms"));
}

}  // namespace
}  // namespace game
