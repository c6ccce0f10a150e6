/*
 * Checks the way from an Excel workbook to typed rows: the workbook is read into sheets, a sheet
 * becomes a binary table, and the config manager loads that table and caches its rows. Most tests
 * start from one sample workbook or from a copy with replaced parts. Damaged, cut off or oversized
 * input must end in an exception at each stage. The buffer and the path helpers are also tested on
 * their own.
 */
#include <zip.h>

#include "engine/assets/resources.h"
#include "engine/system/data_folder.h"
#include "engine/system/files.h"
#include "tests/support/engine_test.h"
#include "toolkit/config_tool/config_manager.h"
#include "toolkit/config_tool/path_utils.h"
#include "toolkit/config_tool/workbook.h"

namespace BrumelToolkit::ConfigTool {
namespace {

using namespace Engine;
using namespace std::string_literals;
using testing::ElementsAre;

// A row type for the sample sheet. The buffer is read in sequence, so the order of the reads has
// to follow the order of the stored columns.
struct Creature final : DataBlockBase {
  static constexpr const char* sheetName = "Creature";

  void DeSerialized(ExcelTranslatorBuffer& buffer) override {
    buffer.Read(KEY).Read(speed).Read(hunts).Read(sizes).Read(title);
  }

  float speed = -1;
  bool hunts = false;
  std::vector<int> sizes;
  std::string title;
};

class ConfigToolTest : public Testing::EngineTest {
 protected:
  std::string CreatureBytes() { return TranslatorTable(ReadWorkbook(file).at(0), 1).ToBytes(); }

  /// The workbook, whose own strings are inline, with another first worksheet and shared strings.
  std::filesystem::path WithSheet(const std::string& xml) {
    const auto copy = assets.Write("changed.xlsx", ReadFile(file));
    zip_t* archive = zip_open(copy.c_str(), 0, nullptr);
    // Shared strings are found by position: 0 is "ray", and 1 is "eel", joined from the two runs
    // "e" and "el". The third relationship is what points the reader to them.
    const std::pair<const char*, std::string_view> entries[] = {
        {"xl/worksheets/sheet1.xml", xml},
        {"xl/sharedStrings.xml",
         "<sst><si><t>ray</t></si><si><r><t>e</t></r><r><t>el</t></r></si></sst>"},
        {"xl/_rels/workbook.xml.rels", R"(<Relationships>
            <Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/>
            <Relationship Id="rId2" Type="x/worksheet" Target="worksheets/sheet2.xml"/>
            <Relationship Id="rId3" Type="x/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"}};
    for (const auto& [name, content] : entries) {
      // With 0 as its last argument zip_source_buffer does not take over the memory, and libzip
      // reads it as late as zip_close. `entries` and `xml` therefore have to live until the
      // archive is closed.
      zip_file_add(archive, name, zip_source_buffer(archive, content.data(), content.size(), 0),
                   ZIP_FL_OVERWRITE);
    }
    EXPECT_EQ(zip_close(archive), 0);
    return copy;
  }

  const std::filesystem::path file =
      Resources::Folder().replace_filename("test-data/creatures.xlsx");
};

TEST_F(ConfigToolTest, AWorkbookBecomesTypedRowsThatAreLoadedOnce) {
  int loads = 0;
  ConfigManager tables([&](const std::string& name) {
    ++loads;
    return name == "Creature" ? std::optional(CreatureBytes()) : std::nullopt;
  });
  const auto first = tables.Get<Creature>("7");
  ASSERT_TRUE(first);
  EXPECT_EQ(std::tie(first->speed, first->hunts, first->title), std::tuple(1.5F, true, "鳗鱼"));
  EXPECT_THAT(first->sizes, ElementsAre(1, 2, 0));
  EXPECT_EQ(tables.Find<Creature>([](const Creature& row) { return !row.hunts; })->KEY, "eel");
  EXPECT_EQ(tables.GetAll<Creature>().size(), 2U);
  EXPECT_THAT(log.TakeWarnings(),
              ElementsAre("解析Excel：[Creature]表，第8列表头为空! 忽略了该列。",
                          "解析Excel：[Creature]表，第8行为空! 忽略了该行。"));
  tables.UnloadConfig<Creature>();
  EXPECT_EQ(tables.Get<Creature>("#comment"), nullptr);
  // Get, Find and GetAll share the first load. Unloading makes the next Get ask the loader again,
  // although "#comment" turns out to be no row.
  EXPECT_EQ(loads, 2);
  EXPECT_ANY_THROW(ConfigManager().Get<Creature>("7"));
}

TEST_F(ConfigToolTest, SharedStringsAreReadAndBrokenWorkbooksAreErrors) {
  const auto sheetOf = [](const std::string& cell) {
    return "<worksheet><sheetData><row r=\"2\">" + cell + "</row></sheetData></worksheet>";
  };
  const auto shared = WithSheet(sheetOf(R"(<c r="AA2" t="s"><v>1</v></c>)"));
  // Column AA is 26 + 1 = 27, and rows and columns count from 1, while the shared string index 1
  // counts from 0.
  EXPECT_EQ(ReadWorkbook(shared).at(0).Text(2, 27), "eel");

  // In turn: XML that breaks off, an index of 999 where there are two shared strings, and a cell
  // reference far too large for a column and row.
  for (const std::string& xml : {"<worksheet"s, sheetOf(R"(<c r="A1" t="s"><v>999</v></c>)"),
                                 sheetOf(R"(<c r="ZZZZZZZ99999999999"><v>1</v></c>)")}) {
    EXPECT_THROW(ReadWorkbook(WithSheet(xml)), WorkbookError) << xml;
  }
  // A zip archive keeps its directory at the end, so the first 900 bytes alone cannot be opened.
  EXPECT_THROW(ReadWorkbook(assets.Write("cut.xlsx", ReadFile(file).substr(0, 900))),
               WorkbookError);

  EXPECT_ANY_THROW(TranslatorTable(ReadWorkbook(file).at(1), 0).ToBytes());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("解析Excel：[Broken]表错误! Msg = invalid value type!"));
}

TEST_F(ConfigToolTest, TheBinaryLayoutIsFixedAndLongStringsReadBack) {
  // A list is its count and then its items, integers take four bytes with the lowest first, a bool
  // takes one, and a string follows its length. The s suffix keeps the zero bytes in the expected
  // literal, which would otherwise end at the first of them.
  EXPECT_EQ(ExcelTranslatorBuffer().Write(std::vector{5, -1}).Write(true).Write("a").Data(),
            "\2\0\0\0\5\0\0\0\xff\xff\xff\xff\1\1\0\0\0a"s);

  // A length of 3000 is 0x0bb8, so reading it back needs more than the lowest length byte.
  const std::string name(3000, 'n');
  ExcelTranslatorBuffer table;
  table.Write(name).Write(1).Write(1).Write("id").Write(3).Write("key");
  EXPECT_EQ(TranslatorTable(table.Data()).sheetName, name);
  EXPECT_EQ(TranslatorTable(table.Data()).GetID(0), "key");
}

TEST_F(ConfigToolTest, AShortTableIsAnErrorAndNeverAnEarlierTablesBytes) {
  const std::string bytes = CreatureBytes();
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    // The whole table is read before each cut one, so that bytes left over from it would complete
    // the short table and the missing exception would show.
    TranslatorTable::ToTableCache<Creature>(bytes);
    EXPECT_ANY_THROW(TranslatorTable::ToTableCache<Creature>(bytes.substr(0, size))) << size;
    EXPECT_ANY_THROW(TranslatorTable{bytes.substr(0, size)}) << size;
  }
  EXPECT_THROW(
      TranslatorTable(ExcelTranslatorBuffer().Write("t").Write(1).Write(0x7fffffff).Data()),
      std::out_of_range);
}

TEST_F(ConfigToolTest, RelativePathsWorkForFilesAndMakeNothing) {
  DataFolder::Open(assets.Path() / "data");
  // {0} stands for the data folder, here "data" below the test folder, so its neighbours are
  // reached through "..". Other placeholders, such as {1} below, stay as they are.
  EXPECT_EQ(PathUtils::ToProjectRelativePath(assets.Write("tables/a.xlsx", "")),
            "{0}/../tables/a.xlsx");
  EXPECT_EQ(PathUtils::ToProjectRelativePath(assets.Path() / "none/b"), "{0}/../none/b");
  EXPECT_FALSE(exists(assets.Path() / "none"));
  EXPECT_EQ(PathUtils::ToAbsolutePath("{0}/c"), assets.Path() / "data/c");
  EXPECT_EQ(PathUtils::ToAbsolutePath("{0}/c{1}"), assets.Path() / "data/c{1}");
}

TEST_F(ConfigToolTest, ASmallWorkbookThatStandsForAHugeOneIsRefused) {
  // XFD is column 16384, so a full grid up to this one cell would hold over 16 billion cells. The
  // other case is 65 MiB of spaces, which compress to very little.
  const std::string farCorner = R"(<row r="1000000"><c r="XFD1000000"><v>1</v></c></row>)";
  for (const std::string& rows : {farCorner, std::string(65 << 20, ' ')}) {
    const auto huge = WithSheet("<worksheet><sheetData>" + rows + "</sheetData></worksheet>");
    EXPECT_THAT([&] { ReadWorkbook(huge); },
                testing::ThrowsMessage<WorkbookError>(testing::HasSubstr("too large")));
  }
}

TEST_F(ConfigToolTest, ABufferKeepsItsDataThroughAResetAndBoundsAPartialRead) {
  ExcelTranslatorBuffer buffer("abcde");
  buffer.Reset();
  // After the reset writing begins at the first byte again and the rest stays, so the buffer holds
  // Xbcde. The read position is separate and still at the start.
  buffer.Append("X");
  std::string target = "....";
  EXPECT_EQ(buffer.ReadBytes(target, -1, 2), 0);
  // Nine bytes are asked for, but the target has room for three from offset 1. The next read finds
  // just d and e left and does not touch the last two characters.
  EXPECT_EQ(buffer.ReadBytes(target, 1, 9), 3);
  EXPECT_EQ(target, ".Xbc");
  EXPECT_EQ(buffer.ReadBytes(target, 0, 4), 2);
  EXPECT_EQ(target, "debc");

  std::vector<int> numbers;
  EXPECT_THROW(ExcelTranslatorBuffer().Write(-1).Read(numbers), std::overflow_error);
  EXPECT_THROW(ExcelTranslatorBuffer().Write(0x7fffffff).Read(numbers), std::out_of_range);
  EXPECT_THROW(buffer.Write(DataValueType(8), {"x"}), std::invalid_argument);
}

}  // namespace
}  // namespace BrumelToolkit::ConfigTool
