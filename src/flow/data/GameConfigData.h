#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/Sheet.h"

namespace game {

NAMED_ENUM(GameConfigTableId, Main = 10, Cards = 20, UndeadDungeon = 30);

/// Base of the data assets that are filled from a sheet, "Resources/Sheets/<TableId>/<ConfigCsvFile>.csv".
/// The asset's own JSON holds whatever is not tabular, and is read first.
class GameConfigData {
 public:
  virtual ~GameConfigData() = default;

  virtual GameConfigTableId TableId() const = 0;
  virtual std::string_view ConfigCsvFile() const = 0;

  Sheet LoadSheet() const;
  /// Hands each row of the sheet to `ReadRow`; a column that nothing read is an error. A table that only
  /// gathers others overrides this to read theirs.
  virtual void ReadSheet();

 protected:
  virtual void ReadRow(const Sheet::Row&) {}
};

/// The number in that column, which counts from 1 and must be `count` or the next.
int ReadRunningNumber(const Sheet::Row& row, std::string_view column, int count);

/// For a sheet whose rows come in numbered groups: the row's group, which is added when the row begins it.
template <class Entry>
Entry& NumberedEntry(std::vector<Entry>& entries, const Sheet::Row& row, std::string_view column) {
  entries.resize(ReadRunningNumber(row, column, static_cast<int>(entries.size())));
  return entries.back();
}

}  // namespace game
