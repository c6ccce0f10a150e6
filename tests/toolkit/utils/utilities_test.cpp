#include "engine/system/data_folder.h"
#include "engine/system/files.h"
#include "engine/text/formats.h"
#include "tests/support/engine_test.h"
#include "toolkit/audio/audio_event_listener.h"
#include "toolkit/dirty_mark/dirty_mark.h"
#include "toolkit/toolkit_types.h"
#include "toolkit/utils/color_util.h"
#include "toolkit/utils/file_util_objects.h"
#include "toolkit/utils/time_util.h"

namespace BrumelToolkit::Utils {
namespace {

using namespace FileUtil;
using namespace std::chrono;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UtilitiesTest : public Testing::EngineTest {
 protected:
  Path At(const std::string& name) const { return assets.Path() / name; }
};

TEST_F(UtilitiesTest, AFailedStagedWriteKeepsTheFileAndBytesComeBackUnchanged) {
  const std::string bytes = "\xff\0\xfe"s;
  ASSERT_TRUE(SafeWriteAllBytes(At("file"), bytes));
  create_directory(At("file_temp"));
  EXPECT_FALSE(SafeWriteAllText(At("file"), "new"));
  EXPECT_EQ(ReadAllBytes("file://" + At("file").string()), bytes);
  EXPECT_FALSE(ReadAllBytes("http://127.0.0.1/file"));
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));

  assets.Write("lost_temp", "staged");
  EXPECT_FALSE(SafeReadAllText(At("lost")));
  EXPECT_EQ(SafeReadAllText(assets.Write("lost", "")), "staged");

  ASSERT_TRUE(SafeBinaryFormatterWrite(At("list"), std::vector{1, 2}));
  EXPECT_THAT(SafeBinaryFormatterReadList<int>(At("list")), ElementsAre(1, 2));
}

TEST_F(UtilitiesTest, MirroringCopiesByPlaceAndNeverEatsItsSource) {
  // The source's own path comes again further down.
  const std::string nested = assets.Path().relative_path() / "from/deep.txt";
  for (const char* name : {"from/a.txt", "from/a.txt.meta", "to/a.txt.meta", "to/stale.txt"}) {
    assets.Write(name, name);
  }
  assets.Write("from/" + nested, "deep");

  CopyDirectory(At("from"), At("from/../to"), "*", true, true);
  EXPECT_TRUE(FileEquals(At("from/a.txt"), At("to/a.txt")));
  EXPECT_EQ(ReadFile(At("to/" + nested)), "deep");
  EXPECT_EQ(ReadFile(At("to/a.txt.meta")), "to/a.txt.meta");
  EXPECT_FALSE(exists(At("to/stale.txt")));

  EXPECT_ANY_THROW(CopyDirectory(At("from"), assets.Path(), "*", false, true));
  EXPECT_TRUE(exists(At("from/a.txt")));
}

TEST_F(UtilitiesTest, SizesColoursAndCalendarBounds) {
  EXPECT_EQ(SizeSuffix(-2048, 3), "-2.000 KB");
  EXPECT_EQ(SizeSuffix(999, 0), "999 Bytes");
  EXPECT_EQ(SizeSuffix(1000, 0), "1 KB");
  EXPECT_EQ(ColorUtil::WrapRichTextColorTag(7, Color{1, 0.5F, 0}), "<color=#FF8000>7</color>");

  using namespace TimeUtil;
  const DateTime saturday = FromLocal(local_days(2024y / February / 3) + 10h + 500ms);
  const std::pair<DateTime (*)(DateTime), const char*> bounds[] = {
      {DayStartTime, "02-03 00:00:00.5"},   {DayEndTime, "02-03 23:59:59.5"},
      {WeekStartTime, "01-28 00:00:00.0"},  {WeekEndTime, "02-04 00:00:00.0"},
      {MonthStartTime, "02-01 00:00:00.0"}, {MonthEndTime, "02-29 00:00:00.0"}};
  for (const auto& [bound, text] : bounds) {
    EXPECT_EQ(FormatDateTime(bound(saturday), "MM-dd HH:mm:ss.S"), text);
  }
}

TEST_F(UtilitiesTest, DirtyMarksAreRefreshedNewestFirstAndNeverOnTheDead) {
  struct Marked : Trackable, DirtyMark::IDirtyMarkable {
    Marked(char name, std::string& order) : name(name), order(order) {}
    void OnDirtyStateRefresh() override { order += name; }
    char name;
    std::string& order;
  };
  using Marks = DirtyMark::DirtyMark;
  std::string order;
  Marked a('a', order);
  Marked b('b', order);
  Marks::Subscribe("both", a);
  Marks::Subscribe("both", b);
  Marks::SetDirty(Ref(b));
  Marks::SetDirty("both"s);
  Marks::SetDirty(Ref(std::make_unique<Marked>('c', order).get()));
  Marks::SetFlushOnUpdate(true);
  Step(2);
  EXPECT_EQ(order, "bab");
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));

  Marks::Dispose();
  Marks::SetDirty("both"s);
  Marks::Flush();
  EXPECT_EQ(order, "bab");
}

TEST_F(UtilitiesTest, TheEndOfASoundIsReportedOncePerPlay) {
  RegisterToolkitTypes();
  const auto listener = Spawn(R"({"AudioSource": {"clip": "Sound/complete"},
                                  "AudioEventListener": {"source": "."}})")
                            ->GetComponent<Audio::AudioEventListener>();
  int ends = 0;
  listener->onPlayEnd.Add([&] { ++ends; });
  for (int play = 0; play < 2; ++play) {
    listener->source->Play();
    Step(3);
    EXPECT_EQ(ends, play);
    StepSeconds(10);
  }
  EXPECT_EQ(ends, 2);

  const auto unwired = Spawn(R"({"AudioSource": {}, "AudioEventListener": {}})")
                           ->GetComponent<Audio::AudioEventListener>();
  Step();
  EXPECT_THAT(log.TakeWarnings(), ElementsAre("AudioSource is not assignment!"));
  unwired->Reset();
  Step();
  EXPECT_EQ(unwired->source, unwired->GetComponent<AudioSource>());
  EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(UtilitiesTest, StoredValuesPreferAReadableStagingFileAndRefuseAnotherType) {
  ASSERT_TRUE(WriteObject(At("text"), "old"s));
  assets.Write("text_temp", "\"cut sh");
  EXPECT_EQ(SafeBinaryFormatterReadText(At("text")), "old");
  ASSERT_TRUE(WriteObject(At("text_temp"), "new"s));
  EXPECT_EQ(SafeBinaryFormatterReadText(At("text")), "new");
  EXPECT_THAT(log.TakeErrors(), SizeIs(0));

  EXPECT_FALSE(ReadObject<int>(At("text")));
  EXPECT_FALSE(WriteObject(At("no/such/folder"), 1));
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(UtilitiesTest, ReadingStaysInItsFoldersAndRenamingReplacesNothing) {
  DataFolder::Open(At("data"));
  const Path other = assets.Write("data/other", "kept");
  ASSERT_TRUE(WriteAllText(At("data/note"), "\uFEFF鱼"));
  EXPECT_FALSE(RenameFile(At("data/missing"), "any"));
  EXPECT_FALSE(RenameFile(At("data/note"), "other"));
  EXPECT_FALSE(CopyFromStream(At("data/missing"), other));
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
  EXPECT_EQ(ReadFrom(other), "kept");
  EXPECT_TRUE(RenameFile(At("data/note"), "renamed"));
  EXPECT_EQ(ReadFrom(At("data/renamed")), "鱼");

  assets.Write("data2/secret", "");
  for (const char* outside : {"data2/secret", "data/../data2/secret"}) {
    EXPECT_THROW(ReadFrom(At(outside)), std::invalid_argument);
  }
}

}  // namespace
}  // namespace BrumelToolkit::Utils
