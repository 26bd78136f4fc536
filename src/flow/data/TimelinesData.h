#pragma once

#include <vector>

#include "flow/data/EraId.h"
#include "flow/data/GameConfigData.h"

namespace game {

struct TimelineData {
  /// In the order of evolution.
  std::vector<EraId> ErasIds;
};

/// The timelines that the player travels through, in order.
class TimelinesData final : public GameConfigData {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
  std::string_view ConfigCsvFile() const override { return "Timelines"; }

  /// Throws when there is no such timeline.
  const TimelineData& operator[](int index) const { return timelines.at(index); }
  int TimelinesCount() const { return static_cast<int>(timelines.size()); }

 private:
  void ReadRow(const Sheet::Row& row) override;

  std::vector<TimelineData> timelines;
};

}  // namespace game
