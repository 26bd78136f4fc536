#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/base/Json.h"

namespace outside {

/// The file "analytics/<name>.jsonl" in the data folder, a JSON object a line. When it is full it replaces
/// "<name>.old.jsonl" and a new one begins.
class Journal {
 public:
  static constexpr std::uintmax_t MaxBytes = 256 * 1024;

  explicit Journal(std::string_view name);

  /// Writes the time, the kind and the fields. A failure is logged once and never thrown.
  void Append(std::string_view kind, engine::Json::Object fields = {});

 private:
  std::filesystem::path file;
  bool hasWarned = false;
};

}  // namespace outside
