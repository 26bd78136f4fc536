#pragma once

#include <string>
#include <vector>

#include "core/pools/PrefabId.h"
#include "engine/base/OrderedMap.h"

namespace game {

namespace AssetPath {

inline constexpr std::string_view ResourcesFolderName = "/Resources/";

/// Gives "Units/Knight" for "assets/Resources/Units/Knight.json", and nothing for a path outside that folder.
/// Throws for a path without an extension.
std::string ConvertToResourcesPath(std::string_view projectPath);

}  // namespace AssetPath

struct PrefabPair {
  game::PrefabId PrefabId{};
  std::string AssetPath;

  STORED_FIELDS(PrefabId, AssetPath)
};

struct PrefabsGroup {
  std::string Name;
  std::vector<PrefabPair> Pairs;
  /// A resource folder. Every template below it that is named after an id counts as a pair.
  std::string Folder;

  STORED_FIELDS(Name, Pairs, Folder)
};

/// The data asset that says where the template of each id is.
class PrefabsLookup {
 public:
  STORED_FIELDS(PathToPrefabsIdsFile, PrefabsIdsFileNamespace, groups)

  /// Throws when an id is listed twice.
  void Init();

  bool Contains(PrefabId prefabId) const { return assetPaths.Contains(prefabId); }
  /// The template's project path; throws for an id that is not listed.
  const std::string& operator[](PrefabId key) const { return assetPaths[key]; }

  /// Where the ids are declared, for whoever edits the asset.
  std::string PathToPrefabsIdsFile;
  std::string PrefabsIdsFileNamespace;

 private:
  void AddFolder(const std::string& folder);

  std::vector<PrefabsGroup> groups;
  OrderedMap<PrefabId, std::string> assetPaths;
};

}  // namespace game
