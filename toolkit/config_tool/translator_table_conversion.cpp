/*
 * Builds a table from a worksheet. The constructor picks the columns, then the rows, and then
 * converts the cells where they cross; the order matters, since conversion takes worksheet numbers
 * and types from the first two steps. Kept columns are indexed from 0, while `validCols` leads
 * back to the worksheet's numbers, which start at 1. An exception in one step ends the work and
 * leaves what was done so far.
 */
#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/text/formats.h"
#include "engine/text/unicode.h"
#include "toolkit/config_tool/translator_table.h"
#include "toolkit/config_tool/workbook.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::ConfigTool {
namespace {

constexpr int kMaskRow = TranslatorTable::kStartRow;
constexpr int kTypeRow = kMaskRow + 1;
constexpr int kNameRow = kMaskRow + 2;
constexpr int kKeyColumn = 1;

/// A sheet may be named "for people|for code".
std::string CodeName(const std::string& name) {
  // "Items|Item" gives "Item"; a name with two bars stays whole.
  return std::ranges::count(name, '|') == 1 ? name.substr(name.find('|') + 1) : name;
}

bool IsTrue(std::string_view text) {
  // `std::tolower` is undefined for most negative values, which a plain `char` may hold.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::equal(text, std::string_view("true"), {}, lower);
}

std::string ConvertItem(DataValueType type, std::string_view text) {
  std::string item = Trim(text);
  switch (ItemType(type)) {
    case DataValueType::Int32:
      return ItemBytes(ParseInt(item).value_or(0));
    case DataValueType::Bool:
      return ItemBytes(IsTrue(item));
    case DataValueType::Float:
      return ItemBytes(ParseFloat(item).value_or(0));
    case DataValueType::String:
      return item;
    default:
      throw std::invalid_argument(fmt::format("属性类型[{0}]错误！", static_cast<int>(type)));
  }
}

}  // namespace

TranslatorTable::TranslatorTable(const Worksheet& worksheet, int readMask)
    : sheetName(CodeName(worksheet.Name())) {
  try {
    ChooseColumns(worksheet, readMask);
    ChooseRows(worksheet);
    ConvertCells(worksheet);
  } catch (const std::exception& error) {
    // The object still gets constructed, so this flag is what makes `ToBytes` refuse it.
    _isPartial = true;
    Log::Error("解析Excel：[{0}]表错误! Msg = {1}!", sheetName, error.what());
  }
}

DataValueType TranslatorTable::ExcelValueToValueType(std::string_view type, bool isArray) {
  using enum DataValueType;
  if (type == "int") return isArray ? Int32Array : Int32;
  if (type == "float") return isArray ? FloatArray : Float;
  if (type == "bool") return isArray ? BoolArray : Bool;
  if (type == "string") return isArray ? StringArray : String;
  throw std::invalid_argument("invalid value type");
}

CellValue TranslatorTable::StringToByteList(DataValueType type, std::string_view value) {
  try {
    if (!IsArray(type)) return {ConvertItem(type, value)};
    CellValue items;
    // An empty cell gives no items, but "1|" gives two, the last one empty; in an integer array
    // that one becomes 0.
    for (const auto part : std::views::split(value, '|')) {
      items.push_back(ConvertItem(type, {part.begin(), part.end()}));
    }
    return items;
  } catch (const std::exception& error) {
    throw std::invalid_argument(
        fmt::format("属性类型[{0}]错误！Error Msg = {1}", static_cast<int>(type), error.what()));
  }
}

void TranslatorTable::ChooseColumns(const Worksheet& worksheet, int readMask) {
  // Collected locally, so an unknown type leaves the table's names and types empty rather than
  // half filled; `validCols` keeps what it got.
  std::vector<std::string> names;
  std::vector<DataValueType> types;
  for (int col = 1; col <= worksheet.ColumnCount(); ++col) {
    const std::string_view maskText = worksheet.Text(kMaskRow, col);
    const std::string_view name = worksheet.Text(kNameRow, col);
    std::string_view type = worksheet.Text(kTypeRow, col);
    // Tested first, so that a commented column with empty cells gives no warning.
    if (name.starts_with('#')) continue;
    if (maskText.empty() || type.empty() || name.empty()) {
      Log::Warning("解析Excel：[{0}]表，第{1}列表头为空! 忽略了该列。", sheetName, col);
      continue;
    }
    const int mask = ParseInt(maskText).value_or(0);
    // Mask 5 passes for `readMask` 4, as 5 & 4 is 4, but not for 6, as 5 & 6 is also 4.
    if (mask != 0 && (mask & readMask) != readMask) continue;

    const bool isArray = type.ends_with("[]");
    if (isArray) type.remove_suffix(2);
    names.emplace_back(name);
    // Keys are text whatever type the sheet gives, since `AddRow` takes the first cell's bytes as
    // the key. The array mark still counts: "int[]" becomes `StringArray`, and the key is its
    // first item.
    types.push_back(ExcelValueToValueType(col == kKeyColumn ? "string" : type, isArray));
    validCols.push_back(col);
  }
  propertyNames = std::move(names);
  propertyTypes = std::move(types);
}

void TranslatorTable::ChooseRows(const Worksheet& worksheet) {
  for (int row = kNameRow + 1; row <= worksheet.RowCount(); ++row) {
    const std::string_view key = worksheet.Text(row, kKeyColumn);
    if (key.empty()) {
      Log::Warning("解析Excel：[{0}]表，第{1}行为空! 忽略了该行。", sheetName, row);
    } else if (!key.starts_with('#')) {
      validRows.push_back(row);
    }
  }
}

void TranslatorTable::ConvertCells(const Worksheet& worksheet) {
  // Set before the cells are converted, so a failure midway leaves more rows counted than filled.
  validRowCount = static_cast<int>(validRows.size());
  validColCount = static_cast<int>(validCols.size());
  for (const int row : validRows) {
    std::vector<CellValue> cells;
    for (int col = 0; col < validColCount; ++col) {
      cells.push_back(StringToByteList(propertyTypes[col], worksheet.Text(row, validCols[col])));
    }
    AddRow(std::move(cells));
  }
}

}  // namespace BrumelToolkit::ConfigTool
