#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::function<int(WriteStep)> writeFault;

class Descriptor {
 public:
  explicit Descriptor(int number) : Number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (Number >= 0) close(Number);
  }

  int Number;
};

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(const fs::path& file, Call call) {
  for (;;) {
    if (const auto result = call(); result >= 0) return result;
    if (const int error = errno; error != EINTR) {
      throw std::system_error(error, std::generic_category(), file);
    }
  }
}

template <class Call>
auto Checked(WriteStep step, const fs::path& file, Call call) {
  if (const int error = writeFault ? writeFault(step) : 0) {
    throw std::system_error(error, std::generic_category(), file);
  }
  return Checked(file, call);
}

void WriteAndSync(const fs::path& file, std::string_view bytes) {
  Descriptor output(Checked(WriteStep::Create, file, [&] {
    return open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  }));
  while (!bytes.empty()) {
    bytes.remove_prefix(
        Checked(WriteStep::Write, file, [&] { return write(output.Number, bytes.data(), bytes.size()); }));
  }
  Checked(WriteStep::Sync, file, [&] { return fsync(output.Number); });
  Checked(WriteStep::Close, file, [&] { return close(std::exchange(output.Number, -1)); });
}

/// A rename is only sure to outlast a power cut once its folder has been synced.
void SyncFolder(const fs::path& folder) {
  const Descriptor listing(Checked(folder, [&] { return open(folder.c_str(), O_RDONLY | O_CLOEXEC); }));
  Checked(WriteStep::SyncFolder, folder, [&] { return fsync(listing.Number); });
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  const Descriptor input(Checked(file, [&] { return open(file.c_str(), O_RDONLY | O_CLOEXEC); }));
  std::string bytes;
  std::array<char, 16384> block;
  while (const auto count = Checked(file, [&] { return read(input.Number, block.data(), block.size()); })) {
    bytes.append(block.data(), count);
  }
  return bytes;
}

void WriteFileWhole(const fs::path& file, std::string_view bytes) {
  const fs::path folder = fs::absolute(file).parent_path();
  const fs::path draft = folder / fmt::format(".{}.new", file.filename().string());
  try {
    WriteAndSync(draft, bytes);
    Checked(WriteStep::Rename, file, [&] { return std::rename(draft.c_str(), file.c_str()); });
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  SyncFolder(folder);
}

void SetFileAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  int number = 0;
  do aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
  while (fs::exists(fs::symlink_status(aside, error)));

  fs::rename(file, aside, error);
  if (error) {
    LogError("{} cannot be set aside. {}", file.string(), error.message());
  } else {
    LogInfo("{} is kept as {}", file.filename().string(), aside.filename().string());
  }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view Mark = "\xEF\xBB\xBF";
  return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

void SetWriteFault(std::function<int(WriteStep)> fault) { writeFault = std::move(fault); }

}  // namespace engine
