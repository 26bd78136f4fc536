#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Broken or mistyped data. The message names the file, the place in it and the offending value.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their members, and a value that was parsed remembers where it
/// stood, so that whoever finds fault with it can say so with `Fail`. The typed accessors fail on any other
/// kind of value.
class Json {
 public:
  using Member = std::pair<std::string, Json>;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  /// Deeper nesting is a parse error.
  static constexpr std::size_t MaxDepth = 64;

  Json();
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(Array items);
  Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Comments are allowed. `fileName` is what error messages call the text.
  static Json Parse(std::string_view text, std::string_view fileName);
  /// A file that cannot be read is a `std::system_error`.
  static Json ParseFile(const std::filesystem::path& file);

  /// Compact text, without any white space.
  std::string ToString() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& Items() const;
  Array& Items();
  const Object& Members() const;
  Object& Members();

  /// The object's member of that name, or null when it has none.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);

  /// The object's member of that name; fails when it has none.
  const Json& operator[](std::string_view name) const;

  /// Adds the member, or replaces it where it stands.
  Json& Set(std::string_view name, Json member);
  void Remove(std::string_view name);

  /// Throws a `DataError` of the form "file:line: problem: value".
  [[noreturn]] void Fail(std::string_view problem) const;

  /// Makes errors about this value point at that place.
  void SetPlace(std::string_view fileName, int lineNumber);

 private:
  template <class T>
  const T& As(const char* expectation) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
  const std::string* file = nullptr;
  int line = 0;
};

}  // namespace engine
