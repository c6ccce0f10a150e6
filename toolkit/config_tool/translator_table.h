/// A configuration table of any shape, converted from a worksheet or read from its binary form.
///
/// The binary form is the sheet's name, the counts of rows and columns, each column's name and
/// type, and then the cells row by row.
///
/// In a worksheet, rows 3 to 5 hold each column's read mask, type ("int", "float", "bool" or
/// "string", with "[]" for an array whose items "|" separates) and name. The data follows, with the
/// keys in the first column. A name or a key that starts with "#" marks a comment.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/config_tool/data_sheet.h"

namespace BrumelToolkit::ConfigTool {

class Worksheet;

class TranslatorTable final {
 public:
  static constexpr int kStartRow = 3;

  /// Throws for damaged data.
  explicit TranslatorTable(std::string_view bytes);

  /// Keeps the columns whose mask is 0 or has every bit of `readMask`. An error is logged, and
  /// leaves the table partly filled.
  TranslatorTable(const Worksheet& worksheet, int readMask);

  /// Throws for a table that is only partly filled.
  std::string ToBytes() const;

  /// Reads the binary form into rows of `T`. Of two rows with one key the later stays.
  template <class T>
  static std::shared_ptr<DataSheet<T>> ToTableCache(std::string_view bytes) {
    ExcelTranslatorBuffer& buffer = FillTempBuffer(bytes);
    TranslatorTable header;
    header.ReadHeader(buffer);
    auto sheet = std::make_shared<DataSheet<T>>(header.sheetName, header.validRowCount,
                                                header.validColCount);
    for (int i = 0; i < header.validRowCount; ++i) {
      const auto row = std::make_shared<T>();
      row->DeSerialized(buffer);
      sheet->Set(row->KEY, row);
    }
    return sheet;
  }

  /// Both throw `std::invalid_argument` for an unknown type.
  static DataValueType ExcelValueToValueType(std::string_view type, bool isArray);
  /// A number or a bool that cannot be read counts as 0 or false.
  static CellValue StringToByteList(DataValueType type, std::string_view value);

  /// Rows and columns count the kept ones, from 0. All throw `std::out_of_range`.
  const std::string& GetID(int row) const { return keys.at(AssertRow(row)); }
  const std::string& GetPropertyName(int col) const { return propertyNames.at(AssertCol(col)); }
  DataValueType GetType(int col) const { return propertyTypes.at(AssertCol(col)); }
  const CellValue& GetValue(int row, int col) const;
  int AssertRow(int row) const;
  int AssertCol(int col) const;

  std::string sheetName;
  /// The worksheet's numbers of the kept columns and rows; empty for a table read from bytes.
  std::vector<int> validCols;
  std::vector<int> validRows;
  std::vector<std::string> keys;
  std::vector<std::string> propertyNames;
  std::vector<DataValueType> propertyTypes;
  /// By row, then by column.
  std::vector<std::vector<CellValue>> cellValues;
  int validColCount = 0;
  int validRowCount = 0;

 private:
  TranslatorTable() = default;

  static ExcelTranslatorBuffer& FillTempBuffer(std::string_view bytes);
  void ReadHeader(ExcelTranslatorBuffer& buffer);
  void AddRow(std::vector<CellValue> cells);

  void ChooseColumns(const Worksheet& worksheet, int readMask);
  void ChooseRows(const Worksheet& worksheet);
  void ConvertCells(const Worksheet& worksheet);

  bool _isPartial = false;
};

}  // namespace BrumelToolkit::ConfigTool
