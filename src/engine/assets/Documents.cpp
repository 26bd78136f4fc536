/*
 * Resolves "Extends" in JSON documents. The ancestors are merged first, from the farthest down,
 * and the document's own members are laid over them last, so the nearest one wins.
 */
#include "engine/assets/Documents.h"

namespace engine {
namespace {

constexpr int MaxAncestors = 16;

Json Extend(std::string_view folder, Json document, int depth) {
  const Json* parent = document.Find("Extends");
  if (!parent) return document;
  // Stops documents that extend each other in a circle, which would recurse without end.
  if (depth > MaxAncestors) parent->Fail("a document cannot extend itself");
  const std::string path = fmt::format("{}{}.json", folder, parent->AsString());
  if (!Assets::Get().HasFile(path)) parent->Fail(fmt::format("there is no asset {}", path));
  Json merged = Extend(folder, Assets::Get().ReadDocument(path), depth + 1);
  document.Remove("Extends");
  MergeDocument(merged, document);
  return merged;
}

}  // namespace

// Null removes a member, two objects merge, and anything else, lists included, is replaced whole:
// {"a": 1, "b": {"c": 2, "d": 3}} changed by {"a": null, "b": {"c": 5}} becomes {"b": {"c": 5,
// "d": 3}}.
void MergeDocument(Json& inherited, const Json& changes) {
  for (const auto& [name, change] : changes.Members()) {
    Json* member = inherited.Find(name);
    if (change.IsNull()) {
      if (!member) change.Fail(fmt::format("there is no inherited \"{}\" to remove", name));
      inherited.Remove(name);
    } else if (member && member->IsObject() && change.IsObject()) {
      MergeDocument(*member, change);
    } else {
      inherited.Set(name, change);
    }
  }
}

Json ExtendDocument(std::string_view folder, const Json& document) { return Extend(folder, document, 0); }

Json ReadExtendedDocument(std::string_view folder, std::string_view name) {
  return Extend(folder, Assets::Get().ReadDocument(fmt::format("{}{}.json", folder, name)), 0);
}

}  // namespace engine
