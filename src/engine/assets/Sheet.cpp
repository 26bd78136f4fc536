/*
 * Cuts a CSV text into a header and rows in one pass, all within the constructor. The text that is
 * left and the line counter travel by reference through `TakeRow` to `TakeQuotedCell`, and each
 * takes off what it has read. Looking up a cell marks its column as read, so `RejectUnreadColumns`
 * tells something only after the caller has gone through the rows.
 */
#include "engine/assets/Sheet.h"

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace engine {

const std::string& Sheet::Row::operator[](std::string_view column) const {
  const std::vector<std::string>& columns = sheet->Columns();
  const auto found = std::ranges::find(columns, column);
  if (found == columns.end()) sheet->Fail(sheet->header.line, "a column is missing", column);
  // The mark belongs to the column, not the row: a lookup in one row is enough for
  // `RejectUnreadColumns`.
  sheet->isColumnRead[found - columns.begin()] = true;
  return cells[found - columns.begin()];
}

void Sheet::Row::Fail(std::string_view column, std::string_view problem) const {
  sheet->Fail(line, fmt::format("column {}: {}", column, problem), (*this)[column]);
}

Sheet::Sheet(std::string_view text, std::string fileName) : fileName(std::move(fileName)) {
  text = WithoutByteOrderMark(text);
  for (int line = 1; !text.empty(); ++line) {
    const std::string_view firstLine = Trim(text.substr(0, text.find('\n')));
    if (firstLine.empty() || firstLine.starts_with('#')) {
      TakeUntil(text, '\n');
    } else {
      // Line breaks inside quotes move `line` on within `TakeRow`; the loop's own step then counts
      // the break that ends the row.
      Add(TakeRow(text, line));
    }
  }
  if (Columns().empty()) Fail(1, "expected a row of column names", "");
}

Sheet Sheet::Load(std::string_view name) {
  const std::filesystem::path file = Assets::Get().Locate(fmt::format("Resources/{}.csv", name));
  // Built in place for the caller, since the rows point back to their sheet and a copy would leave
  // them pointing at the old one.
  return {ReadFile(file), file.string()};
}

void Sheet::RejectUnreadColumns() const {
  // Without rows no cell could be looked up, and the first column would be blamed for it.
  if (rows.empty()) return;
  for (std::size_t i = 0; i < Columns().size(); ++i) {
    if (!isColumnRead[i]) Fail(header.line, "unknown column", Columns()[i]);
  }
}

Sheet::Row Sheet::TakeRow(std::string_view& text, int& line) const {
  Row row;
  row.sheet = this;
  row.line = line;
  for (bool hasMore = true; hasMore;) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool isQuoted = text.starts_with('"');
    if (isQuoted) row.cells.push_back(TakeQuotedCell(text, line));

    const std::size_t end = std::min(text.find_first_of(",\n"), text.size());
    const std::string_view bare = Trim(text.substr(0, end));
    if (isQuoted && !bare.empty()) Fail(line, "text follows a closing quote", bare);
    if (!isQuoted) row.cells.emplace_back(bare);

    // A comma promises another cell, so "a," gives two, the second one empty.
    hasMore = text.substr(end).starts_with(',');
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return row;
}

std::string Sheet::TakeQuotedCell(std::string_view& text, int& line) const {
  std::string cell;
  for (;;) {
    const std::size_t closing = text.find('"', 1);
    if (closing == text.npos) Fail(line, "a quote is never closed", TakeUntil(text, '\n'));
    cell += text.substr(1, closing - 1);
    text.remove_prefix(closing + 1);
    // In "a""b" the first piece is a, and what is left begins with a quote again. That pair
    // becomes one quote and the leftover "b" is read as the next piece, which makes a"b.
    if (!text.starts_with('"')) break;
    cell += '"';
  }
  line += std::ranges::count(cell, '\n');
  return cell;
}

void Sheet::Add(Row row) {
  if (Columns().empty()) {
    for (const std::string& name : row.cells) {
      if (std::ranges::count(row.cells, name) > 1) Fail(row.line, "a column is stated twice", name);
    }
    isColumnRead.resize(row.cells.size());
    header = std::move(row);
  } else if (row.cells.size() == Columns().size()) {
    rows.push_back(std::move(row));
  } else {
    Fail(row.line,
         fmt::format("expected {} cells but found {} in the row of", Columns().size(), row.cells.size()),
         row.cells.front());
  }
}

void Sheet::Fail(int line, std::string_view problem, std::string_view value) const {
  throw DataError(fmt::format("{}:{}: {}: \"{}\"", fileName, line, problem, value));
}

}  // namespace engine
