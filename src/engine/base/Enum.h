#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose members can be named, parsed, listed and formatted. Use it at namespace
/// scope, with plain decimal values: `NAMED_ENUM(TeamId, None = 0, Player = 10, Enemy = 20);`
#define NAMED_ENUM(Name, ...)                                             \
  enum class Name { __VA_ARGS__ };                                        \
  [[maybe_unused]] inline const ::engine::EnumTable& DescribeEnum(Name) { \
    static const ::engine::EnumTable table(#Name, #__VA_ARGS__);          \
    return table;                                                         \
  }                                                                       \
  static_assert(true)

namespace engine {

/// The members of one enumeration, in declared order.
class EnumTable {
 public:
  struct Member {
    std::string_view Name;
    int Value;
  };

  EnumTable(std::string_view name, std::string_view declaration);

  std::string_view Name() const { return name; }
  const std::vector<Member>& Members() const { return members; }
  const Member* Find(int value) const;
  const Member* Find(std::string_view memberName) const;

  /// The member's name, or the number when no member has that value.
  std::string ToString(int value) const;

 private:
  std::string_view name;
  std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  DescribeEnum(value);
};

template <NamedEnum E>
std::string ToString(E value) {
  return DescribeEnum(value).ToString(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
  return DescribeEnum(value).Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const EnumTable::Member* member = DescribeEnum(E{}).Find(name);
  return member ? std::optional(static_cast<E>(member->Value)) : std::nullopt;
}

/// Every member, in declared order.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
  static const std::vector<E> values = [] {
    std::vector<E> all;
    for (const EnumTable::Member& member : DescribeEnum(E{}).Members()) {
      all.push_back(static_cast<E>(member.Value));
    }
    return all;
  }();
  return values;
}

/// Every member that stands for something, in declared order.
template <NamedEnum E>
std::vector<E> EnumValuesButNone() {
  std::vector<E> values = EnumValues<E>();
  std::erase(values, E::None);
  return values;
}

/// Compares and hashes enumeration keys by their integer value.
template <class E>
struct EnumComparer {
  static bool Equals(E a, E b) { return a == b; }
  static int GetHashCode(E value) { return static_cast<int>(value); }
};

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(E value, Context& context) const {
    return fmt::formatter<fmt::string_view>::format(engine::ToString(value), context);
  }
};
