/*
 * Reads a table's binary form and writes it back. Both directions start with the header, which
 * `ReadHeader` parses in the order `ToBytes` writes it, and go on with the cells row by row, laid
 * out by the column types. The header's counts are checked against the bytes left before they
 * drive a loop, so a damaged count fails early.
 */
#include "toolkit/config_tool/translator_table.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/service.h"

namespace BrumelToolkit::ConfigTool {
namespace {

/// Shared by every load, so that its storage is reused.
struct TempBuffer {
  ExcelTranslatorBuffer buffer;
};

}  // namespace

TranslatorTable::TranslatorTable(std::string_view bytes) {
  ExcelTranslatorBuffer buffer(bytes);
  ReadHeader(buffer);
  for (int row = 0; row < validRowCount; ++row) {
    std::vector<CellValue> cells;
    for (const DataValueType type : propertyTypes) buffer.Read(type, cells.emplace_back());
    AddRow(std::move(cells));
  }
}

std::string TranslatorTable::ToBytes() const {
  if (_isPartial) throw std::logic_error("The table " + sheetName + " is only partly filled");
  ExcelTranslatorBuffer buffer;
  buffer.Write(sheetName).Write(validRowCount).Write(validColCount);
  for (int col = 0; col < validColCount; ++col) {
    buffer.Write(GetPropertyName(col)).Write(static_cast<int>(GetType(col)));
  }
  for (int row = 0; row < validRowCount; ++row) {
    for (int col = 0; col < validColCount; ++col) buffer.Write(GetType(col), GetValue(row, col));
  }
  return std::string(buffer.Data());
}

const CellValue& TranslatorTable::GetValue(int row, int col) const {
  // The asserts check the counts and `at` the vectors, since a partly filled table can count more
  // rows than it holds.
  return cellValues.at(AssertRow(row)).at(AssertCol(col));
}

int TranslatorTable::AssertRow(int row) const {
  if (row < 0 || row >= validRowCount) throw std::out_of_range("assert_row 索引越界!");
  return row;
}

int TranslatorTable::AssertCol(int col) const {
  if (col < 0 || col >= validColCount) throw std::out_of_range("assert_col 索引越界!");
  return col;
}

ExcelTranslatorBuffer& TranslatorTable::FillTempBuffer(std::string_view bytes) {
  ExcelTranslatorBuffer& buffer = Engine::Service<TempBuffer>().buffer;
  // Puts the write position at 0, so `Append` overwrites the previous table. What the returned
  // reference shows lasts only until the next call, which refills the same buffer.
  buffer.Reset();
  buffer.Append(bytes);
  // What a longer table left behind must not pass for the rest of this one.
  buffer.SetSize(buffer.WritePosition());
  return buffer;
}

void TranslatorTable::ReadHeader(ExcelTranslatorBuffer& buffer) {
  // The four-byte count of a name, which may be empty, and the four-byte type.
  constexpr int kLeastColumnRecord = 8;
  buffer.Read(sheetName).Read(validRowCount).Read(validColCount);
  buffer.RequireItems(validColCount, kLeastColumnRecord);
  for (int col = 0; col < validColCount; ++col) {
    int type = 0;
    buffer.Read(propertyNames.emplace_back()).Read(type);
    propertyTypes.push_back(static_cast<DataValueType>(type));
  }
  // Each cell takes at least a byte, and each row has at least its key.
  buffer.RequireItems(validRowCount, std::max(validColCount, 1));
}

void TranslatorTable::AddRow(std::vector<CellValue> cells) {
  const auto& row = cellValues.emplace_back(std::move(cells));
  // An array in the first column may hold no items, so the cell is tested as well as the row.
  if (row.empty() || row.front().empty()) throw std::out_of_range("A row has no key");
  keys.push_back(row.front().front());
}

}  // namespace BrumelToolkit::ConfigTool
