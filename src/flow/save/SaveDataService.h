#pragma once

#include <filesystem>
#include <optional>

#include "flow/save/SaveData.h"
#include "flow/save/SaveDataMigrator.h"

namespace game {

/// Reads and writes the progress file. Failures are logged and never stop the game.
class SaveDataService {
 public:
  static std::filesystem::path PathToSaveFile();

  void Init() const;

  /// A file that cannot be used is set aside, and gives a fresh record. One that may not be read throws, so
  /// that the start stops and leaves it as it is.
  SaveData Load() const;
  /// A write that fails leaves the previous file.
  void Save(const SaveData& data) const;

  SaveData CreateSaveData() const;
  /// The HMAC-SHA256 of the record's text in hexadecimal, under a new random key.
  static std::string GetKey(const SaveData& data);

 private:
  std::optional<SaveData> ReadEnvelope(const Json& envelope) const;

  SaveDataMigrator saveDataMigrator;
};

}  // namespace game
