/*
 * Appends one line for each entry, opening the file anew each time, and first moves aside a file
 * that the line would push over the limit.
 */
#include "outside/analytics/Journal.h"

#include <fmt/chrono.h>

#include <fstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace outside {

using engine::Json;
using engine::Platform;
namespace fs = std::filesystem;

Journal::Journal(std::string_view name)
    : file(Platform::Get().DataFolder() / "analytics" / fmt::format("{}.jsonl", name)) {}

void Journal::Append(std::string_view kind, Json::Object fields) {
  const std::time_t now = std::chrono::system_clock::to_time_t(Platform::Get().WallClock());
  // Inserted at the front, so that a line begins with its time and kind.
  fields.insert(fields.begin(),
                {{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(now))}, {"kind", std::string(kind)}});
  const std::string line = Json(std::move(fields)).ToString() + '\n';

  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // The usual cause is a file that does not exist yet. Creating the folder resets `error`, so the
  // write below goes ahead.
  if (error) {
    fs::create_directories(file.parent_path(), error);
  } else if (size + line.size() > MaxBytes) {
    // At 262,100 bytes, a line of 100 would pass the limit of 262,144, so it starts a new file.
    fs::rename(file, fs::path(file).replace_extension(".old.jsonl"), error);
  }

  const bool isWritten = !error && std::ofstream(file, std::ios::app) << line << std::flush;
  if (!isWritten && !std::exchange(hasWarned, true)) engine::LogWarning("Cannot write {}", file.string());
}

}  // namespace outside
