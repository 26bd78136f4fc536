/*
 * Keeps one map of names for each base class, so two families may use the same name.
 */
#include "engine/assets/TypeRegistry.h"

namespace engine {

const TypeRegistry::Entry& TypeRegistry::Find(const std::type_info& base, std::string_view name,
                                              const Json& place) const {
  if (const auto family = families.find(base); family != families.end()) {
    if (const auto found = family->second.find(name); found != family->second.end()) return found->second;
  }
  place.Fail(fmt::format("unknown {} type \"{}\"", TypeName(base), name));
}

void TypeRegistry::Insert(const std::type_info& base, std::string name, Entry entry) {
  const auto [position, isNew] = families[base].emplace(std::move(name), entry);
  // `emplace` keeps the earlier entry, and the message takes the name from there because `name`
  // has been moved from.
  if (!isNew) throw std::logic_error(fmt::format("The type {} is registered twice", position->first));
}

}  // namespace engine
