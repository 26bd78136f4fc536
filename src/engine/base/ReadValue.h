#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"

/// Fills C++ values from the JSON of assets, strictly: whatever is unknown or of the wrong kind is a
/// `DataError`. A type with a form of its own overloads `ReadValue` in its own namespace.
namespace engine {

class SceneObject;

struct ReadContext {
  /// The object whose component is being read, from which references are resolved; null in a data asset.
  SceneObject* Owner = nullptr;
};

void ReadValue(const Json& json, bool& value, const ReadContext&);
void ReadValue(const Json& json, int& value, const ReadContext&);
void ReadValue(const Json& json, std::int64_t& value, const ReadContext&);
void ReadValue(const Json& json, float& value, const ReadContext&);
void ReadValue(const Json& json, double& value, const ReadContext&);
void ReadValue(const Json& json, std::string& value, const ReadContext&);
void ReadValue(const Json& json, Json& value, const ReadContext&);
/// A vector is a list of its coordinates, or one number for all of them.
void ReadValue(const Json& json, Vec2& value, const ReadContext&);
void ReadValue(const Json& json, Vec3& value, const ReadContext&);
void ReadValue(const Json& json, Vec4& value, const ReadContext&);
void ReadValue(const Json& json, Vec2Int& value, const ReadContext&);
/// A rotation is written as Euler angles.
void ReadValue(const Json& json, Quat& value, const ReadContext&);
void ReadValue(const Json& json, Color& value, const ReadContext&);
void ReadValue(const Json& json, Curve& value, const ReadContext&);

/// The value of the member that `name` spells; `place` is blamed when there is none.
int ReadEnumValue(const Json& place, std::string_view name, const EnumTable& table);

template <NamedEnum E>
void ReadValue(const Json& json, E& value, const ReadContext&) {
  value = static_cast<E>(ReadEnumValue(json, json.AsString(), DescribeEnum(value)));
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value, const ReadContext& context) {
  if (json.IsNull()) return value.reset();
  ReadValue(json, value.emplace(), context);
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& values, const ReadContext& context) {
  values = std::vector<T>(json.Items().size());
  for (std::size_t i = 0; i < values.size(); ++i) ReadValue(json.Items()[i], values[i], context);
}

template <class T, std::size_t Size>
void ReadValue(const Json& json, std::array<T, Size>& values, const ReadContext& context) {
  if (json.Items().size() != Size) json.Fail(fmt::format("expected a list of {}", Size));
  for (std::size_t i = 0; i < Size; ++i) ReadValue(json.Items()[i], values[i], context);
}

/// A map is an object whose member names are texts or the names of an enumeration's members.
template <class Key, class Value, class Comparer>
void ReadValue(const Json& json, OrderedMap<Key, Value, Comparer>& map, const ReadContext& context) {
  map.Clear();
  for (const auto& [name, member] : json.Members()) {
    if constexpr (NamedEnum<Key>) {
      const auto key = static_cast<Key>(ReadEnumValue(member, name, DescribeEnum(Key{})));
      ReadValue(member, map.GetOrAdd(key), context);
    } else {
      ReadValue(member, map.GetOrAdd(name), context);
    }
  }
}

/// Hands each member of a JSON object to the stored field of its name.
class FieldReader {
 public:
  FieldReader(const Json& object, const ReadContext& context) : object(object), context(context) {}

  template <class Field>
  void operator()(std::string_view name, Field& field) {
    if (const Json* member = Take(name)) ReadValue(*member, field, context);
  }

  /// The member of that name, if any, which from now on counts as known.
  const Json* Take(std::string_view name);

  /// Fails on the first member that nothing took.
  void RejectUnknown(const std::type_info& type) const;

 private:
  const Json& object;
  const ReadContext& context;
  std::vector<bool> taken = std::vector<bool>(object.Members().size());
};

/// Reads a record, which need not have any stored fields.
template <class T>
void ReadFields(const Json& json, T& record, const ReadContext& context) {
  FieldReader reader(json, context);
  if constexpr (HasStoredFields<T>) record.VisitFields(reader);
  reader.RejectUnknown(typeid(T));
}

template <HasStoredFields T>
void ReadValue(const Json& json, T& record, const ReadContext& context) {
  ReadFields(json, record, context);
}

template <class T>
T Read(const Json& json, const ReadContext& context = {}) {
  T value{};
  ReadValue(json, value, context);
  return value;
}

}  // namespace engine
