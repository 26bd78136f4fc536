#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/BigDouble.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

/// The JSON form of the player's files. Unlike assets they hold enumerations as integers, and are read
/// leniently: an unknown member is ignored, a missing one keeps its initial value, and so does one of the
/// wrong kind, with a log line (an entry of a list or a map of the wrong kind is dropped). Only a document
/// that is not an object at all is a `DataError`.
namespace game::SaveJson {

/// A file of nothing but white space reads as null. One far larger than any player's file is refused unread.
Json ParseFile(const std::filesystem::path& file);

/// A player's file that the game may not read is not damaged, so the start stops rather than put a fresh
/// one in its place: this throws the line that says so.
[[noreturn]] void RefuseForbiddenFile(const ForbiddenFile& error);

/// A big number is {"Mantissa": ..., "Exponent": ...}, and null reads as zero.
struct BigDoubleConverter {
  static Json Write(BigDouble value);
  static BigDouble Read(const Json& json);
};

inline Json Write(bool value) { return value; }
inline Json Write(int value) { return value; }
inline Json Write(const std::string& value) { return value; }
Json Write(float value);
Json Write(double value);
inline Json Write(BigDouble value) { return BigDoubleConverter::Write(value); }
Json Write(DateTime value);

template <HasStoredFields Record>
Json Write(const Record& record);

template <class T>
Json Write(const std::optional<T>& value) {
  return value ? Write(*value) : Json();
}

template <NamedEnum E>
Json Write(E value) {
  return static_cast<int>(value);
}

template <NamedEnum Key, class Value>
Json Write(const OrderedMap<Key, Value>& map) {
  Json::Object members;
  for (const auto& [key, value] : map) members.emplace_back(ToString(key), Write(value));
  return members;
}

template <class T>
Json Write(const std::vector<T>& values) {
  Json::Array items;
  for (const T& value : values) items.push_back(Write(value));
  return items;
}

template <HasStoredFields Record>
Json Write(const Record& record) {
  Json::Object members;
  auto add = [&](std::string_view name, const auto& field) { members.emplace_back(name, Write(field)); };
  const_cast<Record&>(record).VisitFields(add);
  return members;
}

/// Logs that a value of a player's file was impossible, and what became of it.
void ReportRepair(std::string_view field, std::string_view outcome);

/// The value that a map key spells, as a member's name or as an integer; nothing when it is neither.
std::optional<int> ParseKey(std::string_view key, const EnumTable& table);

void Read(const Json& json, bool& value);
/// A number beyond the range of its type stops at the end of that range.
void Read(const Json& json, int& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
inline void Read(const Json& json, BigDouble& value) { value = BigDoubleConverter::Read(json); }
void Read(const Json& json, DateTime& value);

/// Any integer is taken, a member's or not.
template <NamedEnum E>
void Read(const Json& json, E& value) {
  int number = 0;
  Read(json, number);
  value = static_cast<E>(number);
}

template <class T>
void Read(const Json& json, std::optional<T>& value);
template <NamedEnum Key, class Value>
void Read(const Json& json, OrderedMap<Key, Value>& map);
template <class T>
void Read(const Json& json, std::vector<T>& values);
template <HasStoredFields Record>
void Read(const Json& json, Record& record);

/// Reads the value whole or not at all: one of the wrong kind costs only itself, with a log line that says
/// what became of it.
template <class T>
bool TryRead(const Json& json, T& value, std::string_view field, std::string_view outcome) {
  T read = value;
  try {
    Read(json, read);
  } catch (const DataError& error) {
    ReportRepair(field, fmt::format("{} of the wrong kind. {}", outcome, error.what()));
    return false;
  }
  value = std::move(read);
  return true;
}

template <class T>
void Read(const Json& json, std::optional<T>& value) {
  json.IsNull() ? value.reset() : Read(json, value.emplace());
}

template <NamedEnum Key, class Value>
void Read(const Json& json, OrderedMap<Key, Value>& map) {
  const EnumTable& table = DescribeEnum(Key{});
  for (const auto& [name, member] : json.Members()) {
    const std::optional<int> key = ParseKey(name, table);
    if (!key || !table.Find(*key)) {
      ReportRepair(name, "dropped an unknown id");
    } else if (Value value{}; TryRead(member, value, name, "dropped an entry")) {
      map.Set(static_cast<Key>(*key), std::move(value));
    }
  }
}

template <class T>
void Read(const Json& json, std::vector<T>& values) {
  constexpr std::string_view Field = "a list";
  for (const Json& item : json.Items()) {
    if (T value{}; item.IsNull()) {
      ReportRepair(Field, "dropped a null entry");
    } else if (TryRead(item, value, Field, "dropped an entry")) {
      values.push_back(std::move(value));
    }
  }
}

template <class T>
concept IsContainer = HasStoredFields<T> ||(std::ranges::range<T> && !std::same_as<T, std::string>);

template <HasStoredFields Record>
void Read(const Json& json, Record& record) {
  auto take = [&]<class Field>(std::string_view name, Field& field) {
    const Json* member = json.Find(name);
    if (!member) return;
    if (IsContainer<Field> && member->IsNull()) {
      ReportRepair(name, "took null as empty");
    } else {
      TryRead(*member, field, name, "ignored a value");
    }
  };
  record.VisitFields(take);
}

}  // namespace game::SaveJson
