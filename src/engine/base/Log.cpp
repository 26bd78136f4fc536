/*
 * Hands each message to a replaceable sink or, when none is set, writes it to standard error with
 * a prefix for its level; one lock covers both logging and replacing the sink.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive, because the sink runs with the lock held and may itself log on the same thread.
std::recursive_mutex logMutex;
LogSink currentSink;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::scoped_lock lock(logMutex);
  return std::exchange(currentSink, std::move(sink));
}

void Log(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(logMutex);
  if (currentSink) return currentSink(level, message);
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

}  // namespace engine
