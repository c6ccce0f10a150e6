/*
 * Fuzzes the binary table format in two ways: as typed rows, and as a raw table that is written
 * out and read back. `Row` covers the column types and also writes the seed, so its reading and
 * writing must keep the same order. Only a difference after the round trip counts as a failure
 * here, while input that is refused just ends the run.
 */
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/fuzz/target.h"
#include "toolkit/config_tool/translator_table.h"

namespace Ovanta::Fuzz {
namespace {

using namespace BrumelToolkit::ConfigTool;

/// A column of every type.
struct Row final : DataBlockBase {
  // One entry for each value in the order `DeSerialized` reads them, so `KEY` has 3 and `whole`
  // has 0.
  static constexpr int kColumnTypes[] = {3, 0, 1, 2, 4, 5, 6, 7};

  void DeSerialized(ExcelTranslatorBuffer& buffer) override {
    buffer.Read(KEY).Read(whole).Read(flag).Read(fraction);
    buffer.Read(wholes).Read(flags).Read(fractions).Read(texts);
  }

  void Serialize(ExcelTranslatorBuffer& buffer) const {
    buffer.Write(KEY).Write(whole).Write(flag).Write(fraction);
    buffer.Write(wholes).Write(flags).Write(fractions).Write(texts);
  }

  int whole = 7;
  bool flag = true;
  float fraction = 0.5F;
  std::vector<int> wholes{1, 2};
  std::vector<bool> flags{true, false};
  std::vector<float> fractions{1.5F};
  std::vector<std::string> texts{"a", ""};
};

class TableTarget final : public ITarget {
 public:
  std::vector<std::string> Seeds() override {
    ExcelTranslatorBuffer buffer;
    // The header: the sheet's name, two rows, eight columns, then a name and a type for each
    // column. The 2 has to match the number of keys below.
    buffer.Write("Sheet").Write(2).Write(static_cast<int>(std::size(Row::kColumnTypes)));
    for (const int type : Row::kColumnTypes) buffer.Write("column").Write(type);
    for (Row row; const char* key : {"first", "second"}) {
      row.KEY = key;
      row.Serialize(buffer);
    }
    return {std::string(buffer.Data())};
  }

  void Run(std::string_view input) override {
    // Guarded, so that a table which does not fit `Row` still goes through the round trip below.
    Engine::Log::Guarded([&] { TranslatorTable::ToTableCache<Row>(input); });
    // What has been accepted must survive being written and read again.
    const TranslatorTable table(input);
    const TranslatorTable again(table.ToBytes());
    // Aborts instead of throwing, because an exception would pass for an ordinary refusal.
    if (again.cellValues != table.cellValues || again.keys != table.keys) std::abort();
  }

 private:
  Engine::Runtime _runtime;
};

}  // namespace

std::unique_ptr<ITarget> MakeTableTarget() { return std::make_unique<TableTarget>(); }

}  // namespace Ovanta::Fuzz
