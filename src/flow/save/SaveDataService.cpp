/*
 * Keeps the progress in one JSON file, as an envelope whose `Data` member is the record. Loading
 * parses the envelope, migrates the raw JSON and only then reads it into a `SaveData`. Whatever
 * fails on that way, except a file that may not be read, ends in a fresh record.
 */
#include "flow/save/SaveDataService.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Digest.h"
#include "engine/platform/Platform.h"
#include "flow/save/SaveJson.h"

namespace game {
namespace {

// Refers to the record rather than copying it, so it must not outlive the record.
struct SaveSignedData {
  std::string Key;
  const SaveData& Data;
  STORED_FIELDS(Key, Data)
};

}  // namespace

std::filesystem::path SaveDataService::PathToSaveFile() {
  return Platform::Get().DataFolder() / "Progress.json";
}

void SaveDataService::Init() const { LogInfo("Save data service inited successfully"); }

SaveData SaveDataService::Load() const {
  LogInfo("Trying to load save file");
  const std::filesystem::path file = PathToSaveFile();
  try {
    if (!std::filesystem::exists(file)) {
      LogInfo("There is no save file - creating empty one");
      return CreateSaveData();
    }
    if (std::optional<SaveData> data = ReadEnvelope(SaveJson::ParseFile(file))) {
      LogInfo("Save file loaded");
      return std::move(*data);
    }
  } catch (const ForbiddenFile& error) {
    // Throws out of `Load`: the handler below does not catch what its neighbour throws, so the
    // file is not set aside.
    SaveJson::RefuseForbiddenFile(error);
  } catch (const std::exception& error) {
    LogError("Can't read save file. {}", error.what());
  }
  // Reached after a caught error and after an envelope that gave no record. A missing file has
  // already returned above.
  SetFileAside(file);
  return CreateSaveData();
}

std::optional<SaveData> SaveDataService::ReadEnvelope(const Json& envelope) const {
  // An absent `Data` stays a null pointer, for which `RunMigrations` asks for a reset; an explicit
  // null is refused here.
  const Json* stored = envelope.IsObject() ? envelope.Find("Data") : nullptr;
  if (!envelope.IsObject() || (stored && stored->IsNull())) {
    LogError("Cannot parse save file");
    return std::nullopt;
  }

  MigrationResult migrated;
  try {
    migrated = saveDataMigrator.RunMigrations(stored);
  } catch (const std::exception& error) {
    LogError("Cannot migrate save file. Exception: {}", error.what());
    return std::nullopt;
  }
  if (migrated.IsNeedToReset) return std::nullopt;

  SaveData data;
  SaveJson::Read(migrated.Data, data);
  // A version that could not be read keeps its initial 0, which is below the minimum of 1.
  if (data.Version >= MinSaveFormatVersion) return data;
  LogInfo("Unsupported save file version");
  return std::nullopt;
}

void SaveDataService::Save(const SaveData& data) const {
  try {
    WriteFileWhole(PathToSaveFile(), SaveJson::Write(SaveSignedData{"", data}).ToString());
    LogInfo("Save file written successfully");
  } catch (const std::exception& error) {
    LogError("Can't write save file. {}", error.what());
  }
}

// Takes the highest migration number, so that no present step runs on this record when it is
// loaded again.
SaveData SaveDataService::CreateSaveData() const {
  return {.Version = CurrentSaveFormatVersion,
          .MigrationNumber = saveDataMigrator.MaxResultMigrationNumber()};
}

std::string SaveDataService::GetKey(const SaveData& data) {
  constexpr int KeyLength = 64;
  return HmacSha256(SecureRandomBytes(KeyLength), SaveJson::Write(data).ToString());
}

}  // namespace game
