#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : previous(SetLogSink([this](LogLevel level, std::string_view line) {
          Lines.emplace_back(line);
          if (level == LogLevel::Error) Errors.emplace_back(line);
        })) {}
  ~LogCapture() { SetLogSink(std::move(previous)); }

  /// How many lines contain `text`.
  int Count(std::string_view text) const {
    return std::ranges::count_if(Lines,
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  std::vector<std::string> Lines;
  std::vector<std::string> Errors;

 private:
  LogSink previous;
};

}  // namespace engine
