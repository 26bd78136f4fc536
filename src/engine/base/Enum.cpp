/*
 * Parses the text of an enumeration's member list into a table, then finds members by scanning it
 * in declared order.
 */
#include "engine/base/Enum.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace engine {

// The table keeps views into both texts, so they must outlive it.
EnumTable::EnumTable(std::string_view name, std::string_view declaration) : name(name) {
  int value = 0;
  while (!declaration.empty()) {
    std::string_view member = TakeUntil(declaration, ',');
    const std::string_view memberName = Trim(TakeUntil(member, '='));
    // A member without a number takes the previous value plus one: `None, Player = 10, Enemy`
    // gives 0, 10 and 11.
    if (!member.empty()) value = std::stoi(std::string(member));
    members.push_back({memberName, value++});
  }
}

const EnumTable::Member* EnumTable::Find(int value) const {
  const auto found = std::ranges::find(members, value, &Member::Value);
  return found == members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view memberName) const {
  const auto found = std::ranges::find(members, memberName, &Member::Name);
  return found == members.end() ? nullptr : &*found;
}

std::string EnumTable::ToString(int value) const {
  const Member* member = Find(value);
  return member ? std::string(member->Name) : std::to_string(value);
}

}  // namespace engine
