#pragma once

#include <ctime>

#include "economy/quests/QuestsData.h"
#include "sdk/PublisherTest.h"

namespace game {

class QuestsTest : public PublisherTest {
 protected:
  static QuestsProgress& Quests() { return Save().QuestsProgress; }
  static double CountOf(QuestId id) { return Quests().ProgressDataSet[id].CurrentCount; }

  /// With these quests, the first of which has that goal, and whatever else the save is to hold.
  void StartWith(std::vector<QuestId> ids, double goal, std::string_view otherMembers = "") {
    std::vector<int> numbers;
    for (QuestId id : ids) numbers.push_back(static_cast<int>(id));
    StartFrom(fmt::format(
        R"({}"ProfitableBattleCount": 4, "QuestsProgress": {{"GeneratedQuestsIds": [{}], "QuestsLeft": 5,
        "NextResetTimeLocal": "2030-01-01T05:00:00", "ProgressSaveData": [{{"QuestId": {}, "TotalCount": {}}}]}})",
        otherMembers, fmt::join(numbers, ","), numbers.at(0), goal));
  }
};

/// Sets the process's time zone for as long as it lives.
class TimeZoneOverride {
 public:
  explicit TimeZoneOverride(const char* zone) {
    if (const char* current = std::getenv("TZ")) previous = current;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneOverride() {
    previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous;
};

}  // namespace game
