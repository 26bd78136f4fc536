/*
 * Finds asset files in a list of folders and keeps what has been loaded. `owned` holds the assets
 * in the order in which their loading ended, while `named` finds the same objects by type and name
 * without owning them.
 */
#include "engine/assets/Assets.h"

#include <set>

namespace engine {

namespace fs = std::filesystem;

// Keep runs after an asset has loaded, so an asset stands behind those it loaded meanwhile and
// goes before them.
Assets::~Assets() {
  // An asset may point at those that were loaded while it was.
  while (!owned.empty()) owned.pop_back();
}

// A file in an earlier folder hides one with the same path in a later folder.
fs::path Assets::Locate(std::string_view relativePath) const {
  for (const fs::path& folder : folders) {
    if (fs::path file = folder / relativePath; fs::is_regular_file(file)) return file;
  }
  throw MissingAssetError(fmt::format("there is no asset {}", relativePath));
}

bool Assets::HasFile(std::string_view relativePath) const {
  return std::ranges::any_of(
      folders, [&](const fs::path& folder) { return fs::is_regular_file(folder / relativePath); });
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
  // The set sorts the names and lists a file found in several folders once.
  std::set<std::string> names;
  for (const fs::path& root : folders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      fs::path file = entry.path().lexically_relative(root / folder);
      if (file.extension() == extension) names.insert(file.replace_extension());
    }
  }
  return {names.begin(), names.end()};
}

void Assets::Keep(const std::type_info& type, const std::string& name, std::shared_ptr<void> asset) {
  named[type][name] = asset.get();
  owned.push_back(std::move(asset));
}

void* Assets::FindLoaded(const std::type_info& type, const std::string& name) const {
  const auto ofType = named.find(type);
  if (ofType == named.end()) return nullptr;
  const auto found = ofType->second.find(name);
  return found == ofType->second.end() ? nullptr : found->second;
}

fs::path FolderBesideProgram(std::string_view name) {
  // On Linux this link leads to the running program: for /games/demo/bin/demo and "assets" the
  // result is /games/demo/assets.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

}  // namespace engine
