/*
 * Converts single JSON values into C++ values and does the bookkeeping of `FieldReader`. Compound
 * forms rest on simpler ones: a vector is read as an array of coordinates, a rotation as three
 * angles, a curve as a list of points. A record is read in two phases: each field takes the member
 * of its name, then `RejectUnknown` fails on whatever is left.
 */
#include "engine/base/ReadValue.h"

#include <charconv>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

template <class Vector>
void ReadVector(const Json& json, Vector& vector) {
  using Coordinate = typename Vector::value_type;
  // A single 2 read into a `Vec3` gives (2, 2, 2).
  if (json.IsNumber()) {
    vector = Vector(Read<Coordinate>(json));
    return;
  }
  // The array reader insists on the exact length, so a `Vec3` takes three numbers and no other
  // count.
  const auto coordinates = Read<std::array<Coordinate, Vector::length()>>(json);
  for (int i = 0; i < Vector::length(); ++i) vector[i] = coordinates[i];
}

}  // namespace

std::string_view TakeFieldName(std::string_view& names) { return Trim(TakeUntil(names, ',')); }

void ReadValue(const Json& json, bool& value, const ReadContext&) { value = json.AsBool(); }
void ReadValue(const Json& json, std::int64_t& value, const ReadContext&) { value = json.AsInteger(); }
void ReadValue(const Json& json, float& value, const ReadContext&) {
  value = static_cast<float>(json.AsNumber());
}
void ReadValue(const Json& json, double& value, const ReadContext&) { value = json.AsNumber(); }
void ReadValue(const Json& json, std::string& value, const ReadContext&) { value = json.AsString(); }
void ReadValue(const Json& json, Json& value, const ReadContext&) { value = json; }
void ReadValue(const Json& json, Vec2& value, const ReadContext&) { ReadVector(json, value); }
void ReadValue(const Json& json, Vec3& value, const ReadContext&) { ReadVector(json, value); }
void ReadValue(const Json& json, Vec4& value, const ReadContext&) { ReadVector(json, value); }
void ReadValue(const Json& json, Vec2Int& value, const ReadContext&) { ReadVector(json, value); }
void ReadValue(const Json& json, Quat& value, const ReadContext&) { value = FromEuler(Read<Vec3>(json)); }

void ReadValue(const Json& json, int& value, const ReadContext&) {
  // Checked before the cast, which would otherwise silently change the value. Numbers too far
  // below zero are refused here as well.
  if (!std::in_range<int>(json.AsInteger())) json.Fail("the number is too large");
  value = static_cast<int>(json.AsInteger());
}

void ReadValue(const Json& json, Color& value, const ReadContext&) {
  // Seven characters mean that alpha is left out, so it is filled in as opaque: "#ff8000" becomes
  // "#ff8000ff", which unpacks to 1, 128/255, 0 and 1.
  const std::string digits = json.AsString().size() == 7 ? json.AsString() + "ff" : json.AsString();
  const char* end = digits.data() + digits.size();
  std::uint32_t packed = 0;
  // The length is tested first, so the characters looked at next exist. `from_chars` stops at the
  // first character that is not a hexadecimal digit, so reaching `end` proves all eight were;
  // eight digits always fit in 32 bits.
  if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], end, packed, 16).ptr != end) {
    json.Fail("expected a colour, #rrggbb or #rrggbbaa");
  }
  const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 0xff; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(const Json& json, Curve& value, const ReadContext&) {
  // A plain number becomes a single key at time 0 with that value.
  value.Keys = json.IsNumber() ? std::vector{Vec2(0, Read<float>(json))} : Read<std::vector<Vec2>>(json);
  // Only falling times are refused: two keys may share a time, and an empty list passes.
  if (!std::ranges::is_sorted(value.Keys, {}, [](Vec2 key) { return key.x; })) {
    json.Fail("the keys of a curve must be in rising time");
  }
}

int ReadEnumValue(const Json& place, std::string_view name, const EnumTable& table) {
  if (const EnumTable::Member* member = table.Find(name)) return member->Value;
  place.Fail(fmt::format("{} has no member \"{}\"", table.Name(), name));
}

// Returns a pointer into the JSON tree, or null when the name is absent. `taken` runs parallel to
// the object's members, so the index found here is the one that `RejectUnknown` later checks.
const Json* FieldReader::Take(std::string_view name) {
  const Json::Object& members = object.Members();
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].first != name) continue;
    taken[i] = true;
    return &members[i].second;
  }
  return nullptr;
}

void FieldReader::RejectUnknown(const std::type_info& type) const {
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const auto& [name, member] = object.Members()[i];
    // The failure is raised on the stray member, not on the object around it.
    if (!taken[i]) member.Fail(fmt::format("{} has no field \"{}\"", TypeName(type), name));
  }
}

}  // namespace engine
