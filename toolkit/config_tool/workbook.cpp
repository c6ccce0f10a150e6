/*
 * Unpacks a zip archive of XML and turns its sheets into `Worksheet` grids of text. `ReadWorkbook`
 * makes a `Reader`, whose `Read` follows the relationship files from the archive's root to the
 * workbook, and from there to the shared strings and the sheets. The shared strings must be loaded
 * before the cells, which may hold only an index into them. Unpacked XML and cell texts draw on
 * one byte budget. Damage found on the way is thrown as `WorkbookError`, to which `ReadWorkbook`
 * adds the file's name.
 */
#include "toolkit/config_tool/workbook.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/format.h>
#include <pugixml.hpp>
#include <zip.h>

#include "engine/text/formats.h"
#include "engine/text/unicode.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::ConfigTool {
namespace {

/// For the unpacked XML and the cells' texts together, since a small file can unpack to any size
/// and repeat one text any number of times.
constexpr std::size_t kMostBytes = 64 << 20;
/// For a sheet's rectangle, which the conversion walks whether its cells are filled or not.
constexpr std::int64_t kMostCells = 4 << 20;
// The limits of the format: 1,048,576 rows and 16,384 columns, the last of which is "XFD".
constexpr int kLastRow = 1 << 20;
constexpr int kLastColumn = 1 << 14;

/// Writers differ in the namespace prefixes that they use.
std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name) {
  std::vector<pugi::xml_node> found;
  std::copy_if(parent.begin(), parent.end(), std::back_inserter(found),
               [&](pugi::xml_node child) { return LocalName(child.name()) == name; });
  return found;
}

// Null when there is none. pugixml lets a null node be searched and read as empty, so lookups can
// be chained without a check at each step.
pugi::xml_node Child(pugi::xml_node parent, std::string_view name) {
  return parent.find_child([&](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

/// Characters that XML cannot hold are written as "_x000D_".
std::string Unescape(std::string_view text) {
  constexpr std::size_t kLength = 7;
  std::string plain;
  for (auto at = text.find("_x"); at != text.npos; at = text.find("_x")) {
    const std::string_view code = text.substr(at, kLength);
    std::uint16_t unit = 0;
    // An escape needs all seven characters, and the parse must use up the four digits before the
    // closing underscore: "_x000D_" gives unit 13, while "_x00G1_" stops at the "G" and stays as
    // it is.
    const bool isEscape = code.size() == kLength && code.back() == '_' &&
                          std::from_chars(&code[2], &code.back(), unit, 16).ptr == &code.back();
    plain += text.substr(0, at);
    plain += isEscape ? ToUtf8(std::u16string(1, unit)) : "_";
    // After a false start only the underscore is consumed, so that an escape right behind it is
    // still found: "_x_x0041_" becomes "_xA". An escaped underscore works likewise:
    // "_x005F_x000D_" becomes the literal "_x000D_".
    text.remove_prefix(at + (isEscape ? kLength : 1));
  }
  return plain.append(text);
}

/// A text is one piece, or several runs with their own styles.
std::string RichText(pugi::xml_node item) {
  std::string text = Child(item, "t").text().get();
  for (const pugi::xml_node run : Children(item, "r")) text += Child(run, "t").text().get();
  return Unescape(text);
}

std::string NumberText(std::string_view stored) {
  if (stored.empty()) return {};
  double number = 0;
  const char* end = stored.data() + stored.size();
  const auto parsed = std::from_chars(stored.data(), end, number);
  // The whole text must be a number, so "12abc" is refused, and so is "1e999", which no double can
  // hold.
  if (parsed.ec != std::errc() || parsed.ptr != end) throw WorkbookError("a number is damaged");
  return fmt::format("{}", number);
}

/// Of a reference such as "AB12"; beyond the last for one that is too long.
int ColumnOf(std::string_view reference) {
  int column = 0;
  for (const char letter : reference) {
    // Letters are digits from 1 to 26 without a zero: "AB" is 1 * 26 + 2 = 28. Stopping past the
    // last column keeps a long run of letters from overflowing, and a reference without leading
    // capitals gives 0; `ReadCells` refuses both.
    if (letter < 'A' || letter > 'Z' || column > kLastColumn) break;
    column = column * 26 + (letter - 'A' + 1);
  }
  return column;
}

// Good for one `Read`, because the shared strings and the bytes spent add up over its life.
class Reader {
 public:
  explicit Reader(const std::filesystem::path& file)
      : _archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), &zip_discard) {
    if (!_archive) throw WorkbookError("it cannot be opened as a workbook");
  }

  std::vector<Worksheet> Read() {
    const Links root = ReadLinks("");
    const auto book = std::ranges::find(root, "officeDocument", &Link::kind);
    if (book == root.end()) throw WorkbookError("it holds no workbook");

    const Links links = ReadLinks(book->path);
    const auto strings = std::ranges::find(links, "sharedStrings", &Link::kind);
    // A workbook may do without shared strings; a cell that refers to one then fails in
    // `CellText`.
    if (strings != links.end()) {
      // The nodes are only handles into the document, so it has to stay in a variable while they
      // are read.
      const auto document = ReadXml(strings->path);
      for (const auto item : Children(Child(document, "sst"), "si")) {
        // Empty texts are kept too, since a cell refers to a text by its position.
        _sharedStrings.push_back(RichText(item));
      }
    }

    std::vector<Worksheet> sheets;
    const auto document = ReadXml(book->path);
    for (const auto sheet : Children(Child(Child(document, "workbook"), "sheets"), "sheet")) {
      const auto id =
          sheet.find_attribute([](auto each) { return LocalName(each.name()) == "id"; });
      const auto link = std::ranges::find(links, id.value(), &Link::id);
      if (link == links.end()) throw WorkbookError("a sheet is missing");
      // Other kinds, such as chart sheets, are listed among the sheets but have no cells to read.
      if (link->kind != "worksheet") continue;
      ReadCells(link->path, sheets.emplace_back(sheet.attribute("name").value()));
    }
    if (sheets.empty()) throw WorkbookError("it holds no worksheet");
    return sheets;
  }

 private:
  /// From one file of the archive to another.
  struct Link {
    std::string id;
    std::string kind;
    std::filesystem::path path;
  };
  using Links = std::vector<Link>;

  void Spend(std::size_t bytes) {
    // Cell texts count each time they are used: 70 cells sharing a text of 1 MiB exceed the 64
    // MiB, though the XML holds it once.
    _spent += bytes;
    if (_spent > kMostBytes) throw WorkbookError("it is too large");
  }

  pugi::xml_document ReadXml(const std::filesystem::path& path) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen(_archive.get(), path.c_str(), 0), &zip_fclose);
    if (!entry) throw WorkbookError(path.string() + " is missing");
    std::string xml;
    char block[1 << 14];
    // Zero ends the entry. A negative count enters the loop and must be refused before it is used
    // as a length.
    while (const zip_int64_t count = zip_fread(entry.get(), block, sizeof block)) {
      if (count < 0) throw WorkbookError(path.string() + " is damaged");
      Spend(count);
      xml.append(block, count);
    }
    pugi::xml_document document;
    // Keeps a text of nothing but spaces when it is its element's only content; by default the
    // parser drops it.
    constexpr auto kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(xml.data(), xml.size(), kOptions)) {
      throw WorkbookError(path.string() + " is damaged");
    }
    return document;
  }

  Links ReadLinks(const std::filesystem::path& from) {
    const auto folder = from.parent_path();
    // The links of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels", and those of the empty
    // path, the archive itself, in "_rels/.rels".
    const auto document = ReadXml(folder / "_rels" / (from.filename().string() + ".rels"));
    Links links;
    for (const auto link : Children(Child(document, "Relationships"), "Relationship")) {
      // The type is a URL whose last segment serves as the kind. A target is relative to the
      // folder, or absolute with a leading slash that entry names lack: in "xl", both
      // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
      links.push_back({
          .id = link.attribute("Id").value(),
          .kind = std::filesystem::path(link.attribute("Type").value()).filename(),
          .path = (folder / link.attribute("Target").value()).lexically_normal().relative_path(),
      });
    }
    return links;
  }

  void ReadCells(const std::filesystem::path& path, Worksheet& sheet) {
    const auto document = ReadXml(path);
    const auto data = Child(Child(document, "worksheet"), "sheetData");
    if (!data) throw WorkbookError(path.string() + " is no worksheet");
    // A row or a cell that gives no place follows the one before it.
    int row = 0;
    for (const auto line : Children(data, "row")) {
      row = line.attribute("r").as_int(row + 1);
      if (row < 1 || row > kLastRow) throw WorkbookError("a row lies outside its sheet");
      int column = 0;
      for (const auto cell : Children(line, "c")) {
        const auto reference = cell.attribute("r");
        column = reference ? ColumnOf(reference.value()) : column + 1;
        if (column < 1 || column > kLastColumn) {
          throw WorkbookError("a cell lies outside its sheet");
        }
        std::string text = CellText(cell);
        // The size has to be taken before the text is moved away.
        Spend(text.size());
        sheet.Add(row, column, std::move(text));
      }
    }
    // Widened first, as the largest sheet has 2^34 cells, too many for an int. Four full columns
    // just fit, while a single text in the last corner is refused.
    if (std::int64_t{sheet.RowCount()} * sheet.ColumnCount() > kMostCells) {
      throw WorkbookError("it is too large");
    }
  }

  std::string CellText(pugi::xml_node cell) const {
    const std::string_view type = cell.attribute("t").as_string("n");
    const std::string_view value = Child(cell, "v").text().get();
    // Comes before the test for an empty value, because an inline text is stored in `is` and not
    // in `v`.
    if (type == "inlineStr") return RichText(Child(cell, "is"));
    // A cell without a value is empty whatever its type, so a boolean one does not become "False".
    if (type == "n" || value.empty()) return NumberText(value);
    if (type == "b") return value == "1" || value == "true" ? "True" : "False";
    if (type != "s") return Unescape(value);
    const int index = ParseInt(value).value_or(-1);
    if (index < 0 || index >= std::ssize(_sharedStrings)) throw WorkbookError("a text is missing");
    return _sharedStrings[index];
  }

  std::unique_ptr<zip_t, decltype(&zip_discard)> _archive;
  std::vector<std::string> _sharedStrings;
  std::size_t _spent = 0;
};

}  // namespace

// The view points into the stored text and holds until that cell is written again.
std::string_view Worksheet::Text(int row, int column) const {
  const auto cell = _cells.find({row, column});
  return cell != _cells.end() ? std::string_view(cell->second) : "";
}

void Worksheet::Add(int row, int column, std::string text) {
  // Returning before the counts grow keeps cells without text from enlarging the sheet. An empty
  // text also leaves an earlier one in place.
  if (text.empty()) return;
  _cells[{row, column}] = std::move(text);
  _rowCount = std::max(_rowCount, row);
  _columnCount = std::max(_columnCount, column);
}

std::vector<Worksheet> ReadWorkbook(const std::filesystem::path& file) {
  try {
    return Reader(file).Read();
  } catch (const WorkbookError& error) {
    throw WorkbookError(fmt::format("Cannot read {}: {}", file.string(), error.what()));
  }
}

}  // namespace BrumelToolkit::ConfigTool
