/*
 * Loads the sheet that a data asset names and feeds its rows, in order, to the asset's own reader.
 */
#include "flow/data/GameConfigData.h"

#include "flow/data/ParsingHelper.h"

namespace game {

Sheet GameConfigData::LoadSheet() const {
  return Sheet::Load(fmt::format("Sheets/{}/{}", TableId(), ConfigCsvFile()));
}

void GameConfigData::ReadSheet() {
  const Sheet sheet = LoadSheet();
  for (const Sheet::Row& row : sheet.Rows()) ReadRow(row);
  sheet.RejectUnreadColumns();
}

int ReadRunningNumber(const Sheet::Row& row, std::string_view column, int count) {
  const int number = row.Read(column, ParsingHelper::ParseInt);
  // With a count of 0 only 1 passes; with 3, either 3 or 4 does.
  if (number < std::max(count, 1) || number > count + 1) row.Fail(column, "the numbers must count up from 1");
  return number;
}

}  // namespace game
