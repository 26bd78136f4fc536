/*
 * Maps template ids to project paths, from listed pairs and from files found in resource folders,
 * and cuts such paths down to resource paths. Look ids up only after `Init`, which fills the map.
 */
#include "core/pools/PrefabsLookup.h"

#include <filesystem>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace game {

// The last dot ends the name: "assets/Resources/Units/Knight.v2.json" gives "Units/Knight.v2".
std::string AssetPath::ConvertToResourcesPath(std::string_view projectPath) {
  const std::size_t folder = projectPath.find(ResourcesFolderName);
  if (folder == std::string_view::npos) return {};
  const std::string_view rest = projectPath.substr(folder + ResourcesFolderName.size());
  const std::size_t extension = rest.rfind('.');
  if (extension == std::string_view::npos) {
    throw std::out_of_range(fmt::format("The asset path '{}' has no extension", projectPath));
  }
  return std::string(rest.substr(0, extension));
}

void PrefabsLookup::Init() {
  // Without this a second `Init` would list its ids twice.
  assetPaths.Clear();
  for (const PrefabsGroup& group : groups) {
    for (const PrefabPair& pair : group.Pairs) assetPaths.Add(pair.PrefabId, pair.AssetPath);
    if (!group.Folder.empty()) AddFolder(group.Folder);
  }
}

void PrefabsLookup::AddFolder(const std::string& folder) {
  for (const std::string& name : Assets::Get().List("Resources/" + folder, ".json")) {
    // Subfolders are left out of the match, and a file named after no id is skipped.
    if (const auto id = ParseEnum<PrefabId>(std::filesystem::path(name).filename().string())) {
      assetPaths.Add(*id, fmt::format("assets{}{}/{}.json", AssetPath::ResourcesFolderName, folder, name));
    }
  }
}

}  // namespace game
