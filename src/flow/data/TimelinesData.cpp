/*
 * Builds the timelines from sheet rows, each row appending one era to its timeline.
 */
#include "flow/data/TimelinesData.h"

#include "flow/data/ParsingHelper.h"

namespace game {

void TimelinesData::ReadRow(const Sheet::Row& row) {
  NumberedEntry(timelines, row, "Timeline")
      .ErasIds.push_back(row.Read("Era", ParsingHelper::ParseName<EraId>));
}

}  // namespace game
