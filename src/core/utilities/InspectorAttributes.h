#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>
#include "core/Prelude.h"

namespace game {

// What an editor is told about a stored field. The game itself reads none of these.

/// The text field holds the resource path of an asset of that type.
struct AssetPathAttribute {
  std::type_index Type;
};

/// The heading under which a constant is listed.
struct ValuesGroupAttribute {
  std::string GroupName;
};

struct DropdownItem {
  std::string Key;
  std::string Value;
  std::string GroupName;
};

/// The field is a choice from a list, which is made anew whenever it is asked for.
struct DropdownAttribute {
  /// One item for each member of an enumeration.
  template <NamedEnum E>
  static DropdownAttribute OfConstants(std::function<ValuesGroupAttribute(E)> groupOf = {}) {
    return {[groupOf] {
      std::vector<DropdownItem> items;
      for (E value : EnumValues<E>()) {
        items.push_back({ToString(value), std::to_string(static_cast<int>(value)),
                         groupOf ? groupOf(value).GroupName : ""});
      }
      return items;
    }};
  }

  std::function<std::vector<DropdownItem>()> Items;
};

/// The elements of a list field are labelled with the member of `EnumType` that their `PropertyName` holds.
struct EnumArrayAttribute {
  std::string PropertyName;
  const EnumTable* EnumType = nullptr;
};
using DropdownArrayAttribute = EnumArrayAttribute;

}  // namespace game
