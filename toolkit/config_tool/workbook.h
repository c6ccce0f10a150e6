/// The worksheets of an .xlsx workbook, as plain texts.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BrumelToolkit::ConfigTool {

/// Rows and columns count from 1.
class Worksheet {
 public:
  explicit Worksheet(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  /// Up to the last row and the last column that hold anything.
  int RowCount() const { return _rowCount; }
  int ColumnCount() const { return _columnCount; }

  /// Empty for a cell without a value.
  std::string_view Text(int row, int column) const;
  /// An empty text is passed over.
  void Add(int row, int column, std::string text);

 private:
  std::string _name;
  int _rowCount = 0;
  int _columnCount = 0;
  std::map<std::pair<int, int>, std::string> _cells;
};

class WorkbookError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A number becomes the shortest text that reads back, a boolean "True" or "False", and a formula
/// its last result. Throws `WorkbookError` for a file that is damaged or absurdly large.
std::vector<Worksheet> ReadWorkbook(const std::filesystem::path& file);

}  // namespace BrumelToolkit::ConfigTool
