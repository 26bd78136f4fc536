/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * owner, with helpers that take file names relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

/// A new, empty folder that goes with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "aeonmarch-XXXXXX";
    // `mkdtemp` fills in the Xs in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    Path = pattern;
  }
  // A copy would delete the folder while the other still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(Path); }

  void Write(const std::string& file, std::string_view text) const {
    std::filesystem::create_directories((Path / file).parent_path());
    std::ofstream(Path / file, std::ios::binary) << text;
  }

  std::string Read(const std::string& file) const {
    // A missing file reads as an empty string.
    std::ifstream input(Path / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
  }

  std::filesystem::path Path;
};

}  // namespace engine
