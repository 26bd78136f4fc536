#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Json.h"

namespace game {

inline constexpr int MinSaveFormatVersion = 1;
inline constexpr int CurrentSaveFormatVersion = 1;

struct MigrationResult {
  Json Data;
  /// The save cannot be kept.
  bool IsNeedToReset = false;
};

/// One step that upgrades the stored JSON of the progress.
class SaveDataMigration {
 public:
  virtual ~SaveDataMigration() = default;

  /// Migrations are numbered from 1, without gaps.
  virtual int ResultMigrationNumber() const = 0;
  virtual int ResultSaveFormatVersion() const = 0;
  /// The stored migration numbers for which this step must not run.
  virtual std::vector<int> MigrationNumbersToIgnore() const { return {}; }
  virtual MigrationResult Run(Json data) const = 0;
};

enum class MigrationErrorCode {
  None,
  UnexpectedMigrationNumber,
  NotUniqueMigrationNumber,
  UnexpectedTotalMigrationNumber,
  TooEarlySaveFormatVersion,
  CurrentSaveFormatVersionNotSynced,
};

class SaveDataMigrator {
 public:
  using Migrations = std::vector<std::unique_ptr<SaveDataMigration>>;

  /// Throws unless the steps are in order and lead to the current format. The game has none yet.
  explicit SaveDataMigrator(Migrations steps = {});

  int MaxResultMigrationNumber() const { return static_cast<int>(migrations.size()); }

  /// Brings a copy of the record up to date. One that is missing, or from a newer version, asks for a reset.
  MigrationResult RunMigrations(const Json* sourceData) const;

 private:
  MigrationErrorCode CheckMigrationErrors() const;

  Migrations migrations;
};

}  // namespace game
