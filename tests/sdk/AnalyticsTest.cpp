/*
 * Checks that analytics events are queued until the providers are ready, reach each service in its
 * own form and survive failing providers, and that the journals stay bounded. Tests track events
 * on a wrapper and call Deliver to hand them over, then read a recording provider or the journal
 * files. Settings must be changed before Init, which passes them to the providers.
 */
#include "core/Shared.h"
#include "outside/analytics/LocalAnalytics.h"
#include "sdk/analytics/AdjustProvider.h"
#include "sdk/analytics/VelkaroAnalyticsWrapper.h"
#include "sdk/settings/VelkaroSdkSettings.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for a service: the test decides when it is ready, and an event named poison throws
// before it is recorded.
struct RecordingProvider final : IVelkaroAnalyticsService {
  void Initialize(VelkaroSdkSettings&, std::function<void()>) override {}
  bool isInitialized() const override { return IsReady; }
  void TrackEvent(const std::string& name, const EventValues&) override {
    if (name == "poison") throw std::runtime_error("choked");
    Received.push_back(name);
  }

  bool IsReady = false;
  std::vector<std::string> Received;
};

class AnalyticsTest : public EngineTest {
 protected:
  // Runs after every test, failed or not, so that what one test left in the shared slots does not
  // reach the next.
  ~AnalyticsTest() override { ResetSharedSlots(); }

  // Makes one delivery pass, and none while the wrapper is not initialized; events tracked by then
  // stay queued.
  static void Deliver(VelkaroAnalyticsWrapper& wrapper) {
    if (wrapper.IsInitialized()) wrapper.HandleEvents();
  }
  std::string Journal(const std::string& name) const {
    return folder.Read("data/analytics/" + name + ".jsonl");
  }

  VelkaroSdkSettings& settings = *VelkaroSdkSettings::Load();
};

TEST_F(AnalyticsTest, EventsWaitForTheProvidersAndSurviveOneThatThrows) {
  VelkaroAnalyticsWrapper::Providers providers;
  providers.push_back(std::make_unique<RecordingProvider>());
  VelkaroAnalyticsWrapper wrapper(std::move(providers));
  auto& provider = *wrapper.GetAnalyticsProvider<RecordingProvider>();
  // The lookup goes by exact type: the recording provider implements this interface, yet asking
  // for the interface finds nothing.
  EXPECT_EQ(wrapper.GetAnalyticsProvider<IVelkaroAnalyticsService>(), nullptr);

  wrapper.Init(settings);
  for (const char* name : {"first", "poison", "last"}) wrapper.TrackEvent(name, {});
  Deliver(wrapper);
  EXPECT_THAT(provider.Received, ElementsAre());

  provider.IsReady = true;
  Deliver(wrapper);
  // The exception ends this pass after the first event. The next pass goes on with the last one,
  // so the failed event is dropped and not tried again.
  EXPECT_THAT(provider.Received, ElementsAre("first"));
  Deliver(wrapper);
  EXPECT_THAT(provider.Received, ElementsAre("first", "last"));
}

TEST_F(AnalyticsTest, EachServiceGetsAnEventInItsOwnForm) {
  settings.adjustSettings->androidEventTokensJson = R"({"win": "t0ken"})";
  auto& wrapper = VelkaroAnalyticsWrapper::Instance();
  wrapper.Init(settings);
  wrapper.TrackEvent("win", {{"value", 3}, {"accept", true}});
  wrapper.TrackEvent("fail", {});
  Deliver(wrapper);

  // The same flag is written as text in one journal and as a boolean in the other. The attribution
  // journal identifies the event by its token, and an event without a token is logged instead.
  EXPECT_THAT(Journal("events"), HasSubstr(R"("name":"win","values":{"value":3,"accept":"true"})"));
  EXPECT_THAT(Journal("usage"), HasSubstr(R"("name":"win","values":{"value":3,"accept":true})"));
  EXPECT_THAT(Journal("attribution"), HasSubstr(R"("token":"t0ken")"));
  EXPECT_EQ(log.Count("Cannot get token for fail event"), 1);
}

TEST_F(AnalyticsTest, EmptyTokenTextIsAnEmptyMap) {
  VelkaroAnalyticsWrapper::Instance().Init(settings);
  EXPECT_TRUE(VelkaroAnalyticsWrapper::Instance().GetAnalyticsProvider<AdjustProvider>()->isInitialized());
}

TEST_F(AnalyticsTest, AProviderThatFailedIsPassedOver) {
  // Text that cannot be parsed keeps this provider from initializing. The wrapper must not wait
  // for it, or the other services would get nothing.
  settings.adjustSettings->androidEventTokensJson = "{broken";
  auto& wrapper = VelkaroAnalyticsWrapper::Instance();
  wrapper.Init(settings);
  wrapper.TrackEvent("win", {});
  wrapper.PauseSession();
  Deliver(wrapper);

  EXPECT_EQ(log.Count("Adjust is NOT initialized"), 1);
  EXPECT_THAT(Journal("events"), HasSubstr("win"));
  EXPECT_EQ(Journal("attribution"), "");
}

TEST_F(AnalyticsTest, AJournalIsBoundedAndNeverThrows) {
  outside::Journal journal("test");
  // A thousand lines of over 1000 bytes make more than a million in all. Both the current and the
  // old file must keep to the limit, with the newest line in the current one.
  for (int i = 0; i < 1000; ++i) journal.Append("line", {{"number", i}, {"filler", std::string(1000, 'x')}});
  EXPECT_LE(Journal("test").size(), outside::Journal::MaxBytes);
  EXPECT_LE(Journal("test.old").size(), outside::Journal::MaxBytes);
  EXPECT_THAT(Journal("test"), HasSubstr(R"("number":999)"));

  // Putting a file where the folder was makes writing impossible. Two appends then produce a
  // single message and no exception.
  std::filesystem::remove_all(folder.Path / "data/analytics");
  folder.Write("data/analytics", "a file in the folder's place");
  journal.Append("lost");
  journal.Append("lost");
  EXPECT_EQ(log.Count("Cannot write"), 1);
}

}  // namespace
}  // namespace game
