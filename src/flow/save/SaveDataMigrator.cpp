/*
 * Brings the stored JSON of a save to the current format by passing it through numbered steps,
 * each working on the output of the one before. The constructor checks the whole chain first, so a
 * run can rely on its order. A step that asks for a reset ends the run at once, and one that
 * throws ends it with a `DataError` that names the step.
 */
#include "flow/save/SaveDataMigrator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/WallClock.h"

namespace game {
namespace {

// Passes the data through untouched unless the step is newer than the stored number. With 2
// stored, steps 1 and 2 are passed over and step 3 runs. A record without the number counts as 0,
// so that no step is too old for it.
MigrationResult RunIfDue(const SaveDataMigration& migration, Json data) {
  const int number = migration.ResultMigrationNumber();
  const Json* member = data.Find("MigrationNumber");
  const std::int64_t stored = member ? member->AsInteger() : 0;
  const std::vector<int> ignored = migration.MigrationNumbersToIgnore();
  if (number <= stored || std::ranges::count(ignored, stored) > 0) return {std::move(data)};

  MigrationResult result = migration.Run(std::move(data));
  if (result.IsNeedToReset) {
    LogInfo("Need to reset save data. Result migration number: {}.", number);
    return result;
  }
  // Stamped after the step has run, so these values win over whatever it wrote. The next call of
  // `RunIfDue` reads this number to decide whether its own step is due.
  result.Data.Set("Version", migration.ResultSaveFormatVersion());
  result.Data.Set("MigrationNumber", number);
  result.Data.Set("MigrationRanLastTimeUtc", UtcNow().ToString());
  LogInfo("Successfully migrated from {} to {}", stored, number);
  return result;
}

}  // namespace

SaveDataMigrator::SaveDataMigrator(Migrations steps) : migrations(std::move(steps)) {
  if (const MigrationErrorCode error = CheckMigrationErrors(); error != MigrationErrorCode::None) {
    throw std::logic_error(fmt::format("Something wrong with save migrations. Shutting down. Error code: {}",
                                       static_cast<int>(error)));
  }
}

MigrationResult SaveDataMigrator::RunMigrations(const Json* sourceData) const {
  if (!sourceData) return {.IsNeedToReset = true};
  const std::int64_t sourceVersion = (*sourceData)["Version"].AsInteger();
  // Steps only lead upwards, so a newer format has no way back.
  if (sourceVersion > CurrentSaveFormatVersion) return {.IsNeedToReset = true};

  MigrationResult result{*sourceData};
  for (const auto& migration : migrations) {
    try {
      result = RunIfDue(*migration, std::move(result.Data));
    } catch (const std::exception& error) {
      throw DataError(fmt::format("Migration failed. Result migration number: {}. Exception: {}",
                                  migration->ResultMigrationNumber(), error.what()));
    }
    if (result.IsNeedToReset) return result;
  }
  LogInfo("Save data migration is completed. Source version: {}, result version: {}", sourceVersion,
          result.Data["Version"].AsInteger());
  return result;
}

// Returns the first error found. Versions may repeat from step to step but not fall, and the last
// must equal `CurrentSaveFormatVersion`: while that is 1, a step that leads to 2 gives
// `CurrentSaveFormatVersionNotSynced`. An empty list passes because the minimum and the current
// version are equal.
MigrationErrorCode SaveDataMigrator::CheckMigrationErrors() const {
  int number = 0;
  int version = MinSaveFormatVersion;
  for (const auto& migration : migrations) {
    // Numbers that count up from 1 are also unique and as many as the steps.
    if (migration->ResultMigrationNumber() != ++number) return MigrationErrorCode::UnexpectedMigrationNumber;
    if (migration->ResultSaveFormatVersion() < version) return MigrationErrorCode::TooEarlySaveFormatVersion;
    version = migration->ResultSaveFormatVersion();
  }
  return version == CurrentSaveFormatVersion ? MigrationErrorCode::None
                                             : MigrationErrorCode::CurrentSaveFormatVersionNotSynced;
}

}  // namespace game
