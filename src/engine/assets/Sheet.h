#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A table of comma-separated values whose first row names the columns. A cell in double quotes may hold
/// commas, line breaks and doubled quotes; other cells lose the spaces around them. Blank lines and lines
/// that begin with '#' are skipped. Every fault is a `DataError` that names the file, the line and the value.
class Sheet {
 public:
  class Row {
   public:
    /// The cell in that column; fails when the sheet has no such column.
    const std::string& operator[](std::string_view column) const;

    /// `parse` applied to the cell. Whatever it throws is reported with the cell's place.
    template <class Parser>
    auto Read(std::string_view column, Parser parse) const {
      const std::string& cell = (*this)[column];
      try {
        return parse(cell);
      } catch (const std::exception& error) {
        Fail(column, error.what());
      }
    }

    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

   private:
    friend class Sheet;

    const Sheet* sheet = nullptr;
    int line = 0;
    std::vector<std::string> cells;
  };

  /// `fileName` is what error messages call the text.
  Sheet(std::string_view text, std::string fileName);
  Sheet(const Sheet&) = delete;

  /// Reads "Resources/<name>.csv" from the asset folders.
  static Sheet Load(std::string_view name);

  const std::vector<std::string>& Columns() const { return header.cells; }
  const std::vector<Row>& Rows() const { return rows; }

  /// Fails on the first column in which no cell has been looked at.
  void RejectUnreadColumns() const;

 private:
  Row TakeRow(std::string_view& text, int& line) const;
  std::string TakeQuotedCell(std::string_view& text, int& line) const;
  void Add(Row row);
  [[noreturn]] void Fail(int line, std::string_view problem, std::string_view value) const;

  std::string fileName;
  Row header;
  std::vector<Row> rows;
  mutable std::vector<bool> isColumnRead;
};

}  // namespace engine
