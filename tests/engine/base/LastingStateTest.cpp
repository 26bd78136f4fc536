/*
 * Covers values that have to outlive a moment or a run: dates and spans at the edges of the
 * calendar, preferences reread from disk, and tasks bound to the life of a scope. The task test
 * advances the engine's time itself by running it for a number of seconds.
 */
#include <cmath>
#include <limits>
#include <thread>

#include "engine/base/DateTime.h"
#include "engine/base/Preferences.h"
#include "engine/base/Tasks.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(DateTimeTest, TextReadsBackTheSameAndImpossibleDatesAreRefused) {
  for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.1234567Z", "9999-12-31T10:00:00.5"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // Taking off the offset of two and a half hours crosses midnight and so the year as well.
  EXPECT_EQ(DateTime::Parse("2026-01-01T01:30:00+02:30")->ToUniversalTime().ToString(),
            "2025-12-31T23:00:00Z");
  for (const char* text : {"", "2025-02-29T00:00:00", "2026-01-01T25:00:00", "2026-01-01T00:00:00Zx"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
}

TEST(DateTimeTest, SpansOfAnyLengthStayWithinTheCalendar) {
  constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // up to the last moment of the year 9999
  // The third value rounds, as a double, to 315537897600 seconds. At ten million ticks a second
  // that is exactly one tick past the limit, so a clamp has to hold even there.
  for (double seconds : {1e300, -1e300, 3.1553789759999999e11, std::numeric_limits<double>::infinity()}) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    EXPECT_LE(std::abs(span.Ticks), MaxTicks) << seconds;
  }
  EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks, MaxTicks);
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks, 0);
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks, 15'000'000);
}

TEST(PreferencesTest, ValuesOutlastTheRunAndABrokenFileIsNoObstacle) {
  const LogCapture log;
  const TemporaryFolder folder;
  const auto file = folder.Path / "Preferences.json";
  folder.Write("Preferences.json", "{broken");
  // This temporary is gone at the end of the statement, so the value read below must have come
  // through the file.
  Preferences(file).SetInt("consent", 1);

  const Preferences reopened(file);
  EXPECT_EQ(reopened.GetInt("consent"), 1);
  EXPECT_EQ(reopened.GetString("consent", "none"), "none");
}

using TasksTest = EngineTest;

TEST_F(TasksTest, WorkReachesTheMainThreadOnlyWhileItsOwnerLives) {
  Scope living, ended;
  std::string calls;
  // The ticket is taken on the main thread, as the capture is set up, and the join makes sure the
  // post is queued before any frame runs.
  std::thread([&, ticket = living.Life()] { Tasks::Get().Post(ticket, [&] { calls += "posted "; }); }).join();
  Tasks::Get().Delay(living, 1, [&] { calls += "delayed"; });
  const Task failing = Tasks::Get().Start(
      living, [] { throw std::runtime_error("no"); }, [&] { calls += "failed"; });
  const Task orphan = Tasks::Get().Delay(ended, 0, [&] { calls += "orphan"; });
  // Ends before the first frame, so even a delay of zero has no chance to fire.
  ended.End();

  RunSeconds(0.9f);
  EXPECT_EQ(calls, "posted ");
  RunSeconds(0.2f);
  EXPECT_EQ(calls, "posted delayed");
  EXPECT_EQ(failing.Status(), TaskStatus::Failed);
  EXPECT_EQ(orphan.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace engine
