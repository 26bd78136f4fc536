#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/base/Module.h"
#include "engine/base/ReadValue.h"

namespace engine {

/// An asset that is not in any of the asset folders.
class MissingAssetError : public DataError {
 public:
  using DataError::DataError;
};

/// Loads each asset once, by name, and owns it until the engine ends.
///
/// A type with `static std::unique_ptr<T> LoadAsset(const std::string& name)` loads itself. Any other type is
/// a data asset: its stored fields come from "Resources/<name>.json".
class Assets final : public Module<Assets> {
 public:
  /// The folders are searched in order.
  explicit Assets(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}
  ~Assets();

  template <class T>
  T& Load(const std::string& name) {
    if (void* loaded = FindLoaded(typeid(T), name)) return *static_cast<T*>(loaded);
    std::shared_ptr<T> asset;
    if constexpr (requires { T::LoadAsset(name); }) {
      asset = T::LoadAsset(name);
    } else {
      asset = std::make_shared<T>();
      ReadFields(ReadDocument("Resources/" + name + ".json"), *asset, {});
    }
    Keep(typeid(T), name, asset);
    return *asset;
  }

  /// The asset if it has been loaded, else null.
  template <class T>
  T* Loaded(const std::string& name) const {
    return static_cast<T*>(FindLoaded(typeid(T), name));
  }

  /// An asset that is written out where it is used. Its text is its name, so that building the same object
  /// again and again makes it only once.
  template <class T, class Make>
  T& LoadInPlace(const Json& description, Make make) {
    const std::string text = description.ToString();
    if (void* loaded = FindLoaded(typeid(T), text)) return *static_cast<T*>(loaded);
    const std::shared_ptr<T> asset = make();
    Keep(typeid(T), text, asset);
    return *asset;
  }

  /// Where the file is; throws `MissingAssetError` when no folder has it.
  std::filesystem::path Locate(std::string_view relativePath) const;
  bool HasFile(std::string_view relativePath) const;

  /// The sorted names of the files of that extension below `folder`, relative to it and without extension.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  Json ReadDocument(std::string_view relativePath) const { return Json::ParseFile(Locate(relativePath)); }

 private:
  void Keep(const std::type_info& type, const std::string& name, std::shared_ptr<void> asset);
  void* FindLoaded(const std::type_info& type, const std::string& name) const;

  std::vector<std::filesystem::path> folders;
  std::vector<std::shared_ptr<void>> owned;
  std::map<std::type_index, std::map<std::string, void*>> named;
};

/// The folder of that name beside the "bin" folder of the running program.
std::filesystem::path FolderBesideProgram(std::string_view name);

template <class T>
T& LoadAsset(const std::string& name) {
  return Assets::Get().Load<T>(name);
}

/// Loads the asset that `name` names, blaming that value when there is no such asset.
template <class T>
T& LoadNamedAsset(const Json& name) {
  try {
    return LoadAsset<T>(name.AsString());
  } catch (const MissingAssetError& error) {
    name.Fail(error.what());
  }
}

/// A pointer field holds an asset. It is written as the asset's name or null; a data asset may also be
/// written out in place.
template <class T>
void ReadValue(const Json& json, T*& asset, const ReadContext&) {
  using Asset = std::remove_const_t<T>;
  if constexpr (!requires { Asset::LoadAsset(std::string()); }) {
    if (json.IsObject()) {
      asset = &Assets::Get().LoadInPlace<Asset>(json, [&] {
        auto inPlace = std::make_shared<Asset>();
        ReadFields(json, *inPlace, {});
        return inPlace;
      });
      return;
    }
  }
  static_assert(sizeof(Asset) > 0,  // NOLINT(bugprone-sizeof-expression): fails on an incomplete type
                "Include the asset type's header where its holder is loaded or registered");
  asset = json.IsNull() ? nullptr : &LoadNamedAsset<Asset>(json);
}

}  // namespace engine
