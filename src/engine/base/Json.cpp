/*
 * Holds a JSON value as one of several alternatives, gives typed access to it and writes it back
 * as text. The typed accessors end in `As`, which calls `Fail` on a value of another kind. `Fail`
 * in turn writes the value out through `ToString`, so `Write` must ask for the kind before it uses
 * an accessor, or a mismatch would recurse.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>

#include <cmath>
#include <mutex>
#include <set>

namespace engine {
namespace {

/// File names are kept once, for good, so that a value can point at its own cheaply.
const std::string* Intern(std::string_view fileName) {
  // The lock lets several threads name files at once. Elements of a `std::set` stay where they are
  // when others are added, so the pointers handed out remain valid.
  static std::mutex mutex;
  static std::set<std::string, std::less<>> names;
  const std::scoped_lock lock(mutex);
  const auto found = names.find(fileName);
  return &*(found != names.end() ? found : names.emplace(fileName).first);
}

void WriteString(std::string& out, std::string_view text) {
  out += '"';
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') out += '\\';
    if (static_cast<unsigned char>(letter) >= ' ') {
      out += letter;
    } else {
      out += letter == '\n' ? "\\n" : fmt::format("\\u{:04x}", static_cast<int>(letter));
    }
  }
  out += '"';
}

/// The shortest text that reads back as the same number, and as a fraction rather than an integer.
std::string FractionText(double number) {
  // JSON has no text for infinity or NaN.
  if (!std::isfinite(number)) return "null";
  const std::string text = fmt::format("{}", number);
  // 2.0 formats as `2` and becomes `2.0`, so it is not read back as an integer; `1e+20` is left
  // alone.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

void Write(std::string& out, const Json& json) {
  const char* separator = "";
  if (json.IsObject()) {
    out += '{';
    for (const auto& [name, member] : json.Members()) {
      // Yields the empty text before the first member and a comma before each later one.
      out += std::exchange(separator, ",");
      WriteString(out, name);
      out += ':';
      Write(out, member);
    }
    out += '}';
  } else if (json.IsArray()) {
    out += '[';
    for (const Json& item : json.Items()) {
      out += std::exchange(separator, ",");
      Write(out, item);
    }
    out += ']';
  } else if (json.IsString()) {
    WriteString(out, json.AsString());
  } else if (json.IsNumber()) {
    out += json.IsInteger() ? std::to_string(json.AsInteger()) : FractionText(json.AsNumber());
  } else {
    out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
  }
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
// Without this overload a string literal would convert to `bool`.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
// Copies are deep, and take the remembered file and line along.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

template <class T>
const T& Json::As(const char* expectation) const {
  if (const T* held = std::get_if<T>(&value)) return *held;
  Fail(expectation);
}

bool Json::AsBool() const { return As<bool>("expected true or false"); }
// Strict: a value held as the fraction 3.0 fails here, while `AsNumber` accepts both kinds.
std::int64_t Json::AsInteger() const { return As<std::int64_t>("expected a whole number"); }
double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("expected a number");
}
const std::string& Json::AsString() const { return As<std::string>("expected a text"); }
const Json::Array& Json::Items() const { return As<Array>("expected a list"); }
Json::Array& Json::Items() { return const_cast<Array&>(std::as_const(*this).Items()); }
const Json::Object& Json::Members() const { return As<Object>("expected an object"); }
Json::Object& Json::Members() { return const_cast<Object&>(std::as_const(*this).Members()); }

const Json* Json::Find(std::string_view name) const {
  // Scans in order, so the first of several members with the same name wins. A value that is not
  // an object fails in `Members`.
  for (const auto& [memberName, member] : Members()) {
    if (memberName == name) return &member;
  }
  return nullptr;
}

Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json& Json::operator[](std::string_view name) const {
  if (const Json* member = Find(name)) return *member;
  Fail(fmt::format("the member \"{}\" is missing", name));
}

Json& Json::Set(std::string_view name, Json member) {
  if (Json* present = Find(name)) return *present = std::move(member);
  // The returned reference lasts only until the object gains or loses members, since they live in
  // a vector.
  return Members().emplace_back(name, std::move(member)).second;
}

void Json::Remove(std::string_view name) {
  // Removes every member of that name; if there is none, nothing happens.
  std::erase_if(Members(), [name](const Member& member) { return member.first == name; });
}

std::string Json::ToString() const {
  std::string text;
  Write(text, *this);
  return text;
}

void Json::Fail(std::string_view problem) const {
  constexpr std::size_t MaxShown = 100;
  std::string shown = ToString();
  // A text of 250 bytes is cut to its first 100 plus the dots.
  if (shown.size() > MaxShown) shown.replace(MaxShown, std::string::npos, "...");
  // A value built in code has no file, so its message starts with the problem itself.
  const std::string place = file ? fmt::format("{}:{}: ", *file, line) : "";
  throw DataError(fmt::format("{}{}: {}", place, problem, shown));
}

// Marks this value alone; the items or members inside it keep their own places.
void Json::SetPlace(std::string_view fileName, int lineNumber) {
  file = Intern(fileName);
  line = lineNumber;
}

}  // namespace engine
