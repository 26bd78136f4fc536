/*
 * Parses JSON text into a tree in which every value is stamped with the file name and the line it
 * was read at. The nlohmann parser reads from a stream and calls one handler per event: plain
 * values go through `Place`, containers through `Open` and `Close`, which keep a stack of those
 * still being filled. A syntax error, a repeated member name or too much nesting is thrown as a
 * `DataError` with file and line, so a partial tree is never returned.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Json.h"

#include "engine/base/Files.h"

namespace engine {
namespace {

/// Receives the parser's events and builds a tree whose values know their lines.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  TreeBuilder(std::string_view text, std::string_view fileName)
      : text(text), fileName(fileName), stream(std::string(text)) {}

  Json Build() {
    nlohmann::json::sax_parse(stream, this, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    // A data member is not moved implicitly on return; without `std::move` the whole tree would be
    // copied.
    return std::move(root);
  }

  bool null() override { return Place({}); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(std::int64_t value) override { return Place(value); }
  bool number_unsigned(std::uint64_t value) override {
    // The parser reports non-negative integers here, so 5 becomes a signed integer.
    // 9223372036854775808, one past the signed range, becomes a floating-point number instead of
    // wrapping to a negative one.
    return value > INT64_MAX ? Place(static_cast<double>(value)) : Place(static_cast<std::int64_t>(value));
  }
  bool number_float(double value, const std::string&) override { return Place(value); }
  bool string(std::string& value) override { return Place(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object{}); }
  bool start_array(std::size_t) override { return Open(Json::Array{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    if (open.back()->Find(name)) Fail(fmt::format("the member \"{}\" is stated twice", name));
    // One pending name is enough even with nesting: in {"a": {"b": 1}} the name "a" is moved into
    // the tree when its object opens, before "b" arrives.
    pendingName = std::move(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    const std::size_t colon = message.find(": ");
    Fail(colon == std::string_view::npos ? message : message.substr(colon + 2));
  }

 private:
  bool Place(Json value) {
    value.SetPlace(fileName, CurrentLine());
    if (open.empty()) {
      placed = &(root = std::move(value));
    } else if (open.back()->IsArray()) {
      placed = &open.back()->Items().emplace_back(std::move(value));
    } else {
      placed = &open.back()->Members().emplace_back(std::move(pendingName), std::move(value)).second;
    }
    return true;
  }

  // The container must be placed in its parent first, because the stack points at the copy inside
  // the tree. These pointers stay valid while the lists grow: only the innermost container gains
  // items, and none of its own items is open at that moment.
  bool Open(Json container) {
    if (open.size() == Json::MaxDepth) Fail("nested too deeply");
    Place(std::move(container));
    open.push_back(placed);
    return true;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  /// The last character read is left out: after a number the parser has already looked one ahead.
  int CurrentLine() {
    // The characters consumed are the whole length less what the stream still holds. `in_avail`
    // may be -1 at the end, which counts as nothing left.
    const std::size_t read = text.size() - std::max<std::streamsize>(stream.rdbuf()->in_avail(), 0);
    for (; counted + 1 < read; ++counted) line += text[counted] == '\n';
    return line;
  }

  [[noreturn]] void Fail(std::string_view problem) {
    throw DataError(fmt::format("{}:{}: {}", fileName, CurrentLine(), problem));
  }

  std::string_view text;
  std::string_view fileName;
  std::istringstream stream;
  Json root;
  Json* placed = nullptr;
  std::vector<Json*> open;
  std::string pendingName;
  std::size_t counted = 0;
  int line = 1;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view fileName) {
  return TreeBuilder(text, fileName).Build();
}

Json Json::ParseFile(const std::filesystem::path& file) { return Parse(ReadFile(file), file.string()); }

}  // namespace engine
