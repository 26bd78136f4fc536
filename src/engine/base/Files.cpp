/*
 * Reads and replaces whole files through system calls, whose failures `Checked` turns into
 * exceptions. A write goes to a draft beside the file, is synced and closed, and only then renamed
 * over the old file, after which the folder is synced too. `FolderLock` recognises drafts left
 * behind by the form of name that `CreateDraft` gives them, so the two must change together.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Shared by all writers and read without a lock, so set it only while no other thread is writing.
std::function<int(WriteStep)> writeFault;

// Owns an open descriptor and closes it on every way out of a scope; a negative number means there
// is nothing to close.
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
    // `errno` is copied at once, before another call can change it.
    if (const int error = errno; error != EINTR) {
      throw std::system_error(error, std::generic_category(), file);
    }
  }
}

template <class Call>
auto Checked(WriteStep step, const fs::path& file, Call call) {
  // A step that is told to fail is not carried out at all.
  if (const int error = writeFault ? writeFault(step) : 0) {
    throw std::system_error(error, std::generic_category(), file);
  }
  return Checked(file, call);
}

constexpr std::string_view DraftEnd = ".new";

/// Creates a draft beside the file under a name that no other writer, in this process or another, has.
int CreateDraft(const fs::path& file, fs::path& draft) {
  static std::atomic<unsigned> draftCount = 0;
  for (;;) {
    // Process 42 writing `save.json` first tries `.save.json.42-1.new`. Staying in the same folder
    // keeps the later rename within one file system, and `absolute` gives a bare file name a
    // folder.
    draft = fs::absolute(file).parent_path() /
            fmt::format(".{}.{}-{}{}", file.filename().string(), getpid(), ++draftCount, DraftEnd);
    try {
      // `O_EXCL` makes the open fail if the name is taken, for instance by a draft of an earlier
      // process with the same number; the loop then tries the next count.
      return Checked(WriteStep::Create, draft,
                     [&] { return open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); });
    } catch (const std::system_error& error) {
      if (error.code() != std::errc::file_exists) throw;
    }
  }
}

void WriteAndSync(const Descriptor& output, const fs::path& file, std::string_view bytes) {
  // One `write` may take only part of the bytes, so what it took is cut off and the rest offered
  // again.
  while (!bytes.empty()) {
    bytes.remove_prefix(
        Checked(WriteStep::Write, file, [&] { return write(output.Number, bytes.data(), bytes.size()); }));
  }
  Checked(WriteStep::Sync, file, [&] { return fsync(output.Number); });
}

int OpenToRead(const fs::path& file) {
  try {
    // Without waiting, a pipe would block the open until someone wrote to it.
    return Checked(file, [&] { return open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
  } catch (const std::system_error& error) {
    const std::error_code code = error.code();
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted) {
      throw ForbiddenFile(code, file.string());
    }
    throw;
  }
}

/// A rename is only sure to outlast a power cut once its folder has been synced.
void SyncFolder(const fs::path& folder) {
  const Descriptor listing(Checked(folder, [&] { return open(folder.c_str(), O_RDONLY | O_CLOEXEC); }));
  Checked(WriteStep::SyncFolder, folder, [&] { return fsync(listing.Number); });
}

}  // namespace

std::string ReadFile(const fs::path& file, std::size_t maxBytes) {
  const Descriptor input(OpenToRead(file));
  struct stat status {};
  // Asks about the open descriptor rather than the path, so the answer is about the very file that
  // will be read.
  Checked(file, [&] { return fstat(input.Number, &status); });
  if (!S_ISREG(status.st_mode)) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            file.string() + " is not a regular file");
  }
  const auto tooLarge = [&] {
    return std::system_error(std::make_error_code(std::errc::file_too_large),
                             fmt::format("{} is larger than {} bytes", file.string(), maxBytes));
  };
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw tooLarge();

  std::string bytes;
  std::array<char, 16384> block;
  // A count of 0 is the end of the file and ends the loop.
  while (const auto count = Checked(file, [&] { return read(input.Number, block.data(), block.size()); })) {
    // The file may grow while it is read.
    if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) throw tooLarge();
    bytes.append(block.data(), count);
  }
  return bytes;
}

void WriteFileWhole(const fs::path& file, std::string_view bytes) {
  fs::path draft;
  try {
    Descriptor output(CreateDraft(file, draft));
    WriteAndSync(output, draft, bytes);
    // The number is given up before the call, so the destructor does not close it a second time.
    // Closing is checked because a file system may report a failed write only then.
    Checked(WriteStep::Close, draft, [&] { return close(std::exchange(output.Number, -1)); });
    Checked(WriteStep::Rename, file, [&] { return std::rename(draft.c_str(), file.c_str()); });
  } catch (const std::system_error&) {
    if (!draft.empty()) unlink(draft.c_str());
    throw;
  }
  // Outside the `try`, since the draft has become the file by now: an exception from here means
  // that the new content is in place but may not outlast a power cut.
  SyncFolder(fs::absolute(file).parent_path());
}

FolderLock::FolderLock(const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path file = folder / ".lock";
  descriptor = Checked(file, [&] { return open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644); });
  // `LOCK_NB` returns at once instead of waiting for the other holder.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    // The destructor does not run when a constructor throws, so the descriptor is closed by hand,
    // after `errno` has been saved.
    close(descriptor);
    if (error == EWOULDBLOCK) {
      throw FolderInUse(
          fmt::format("cannot start: another copy of this program is using {}", folder.string()));
    }
    throw std::system_error(error, std::generic_category(), file);
  }
  std::error_code ignored;
  // Comes after the lock is held, as before that a draft could belong to a running writer. `.lock`
  // itself lacks the draft ending and stays.
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.') && name.ends_with(DraftEnd)) fs::remove(entry.path(), ignored);
  }
}

FolderLock::~FolderLock() { close(descriptor); }

void SetFileAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  int number = 0;
  // Takes the first free number: `a.json` becomes `a.json.unreadable-1`, or `-2` if that exists.
  // `symlink_status` does not follow links, so a link to nothing also counts as taken.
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
