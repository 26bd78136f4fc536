#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files. Every failure is a `std::system_error` that names the file.
namespace engine {

/// A file that this process may not read: it is not damaged, and nothing may take its place.
class ForbiddenFile : public std::system_error {
 public:
  ForbiddenFile(std::error_code code, const std::filesystem::path& file)
      : std::system_error(code, file.string()), File(file) {}

  std::filesystem::path File;
};

/// Reads only a regular file, so a pipe or a device cannot block the caller, and only one of at most
/// `maxBytes`, so a huge one is refused without being loaded. Throws `ForbiddenFile` when access is denied.
std::string ReadFile(const std::filesystem::path& file,
                     std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// Leaves either the whole old file or the whole new one, whatever fails and whenever the process or the
/// device dies. Each write has a draft of its own, so writers never mix their bytes.
void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

/// Keeps every other process out of a folder for as long as it lives, with an advisory lock on a file in it
/// that the system lets go when the process ends, however it ends. Drafts that a process left behind there
/// are removed, since no other writer can own them.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws `FolderInUse` when another process holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor;
};

class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Moves a file that cannot be used out of the way of the next write, to a new name beside it that begins
/// with its own. No file is ever replaced. Logs the outcome instead of throwing.
void SetFileAside(const std::filesystem::path& file);

/// The text without the mark that some editors put before UTF-8.
std::string_view WithoutByteOrderMark(std::string_view text);

enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };

/// For tests: asked before each step of `WriteFileWhole`, which then fails with the error number it returns
/// unless that is 0. An empty function turns this off.
void SetWriteFault(std::function<int(WriteStep)> fault);

}  // namespace engine
