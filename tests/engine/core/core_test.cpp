/*
 * Checks events, the seeded random numbers and the log file. The event tests change or destroy an
 * event while it is being raised, and the random tests pin exact values. The log tests work in a
 * temporary folder and read back the numbered files beside the log, with folders or a size limit
 * standing in for a disk that refuses writes. The log is shared by the whole process, so each of
 * them opens its own file first.
 */
#include <array>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/system/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Being Trackable lets an event notice that a listener is gone, which the snapshot test depends
// on.
struct Listener final : Trackable {
  void Add(int value) { sum += value; }
  void Subtract(int value) { sum -= value; }
  int sum = 0;
};

TEST(Event, HandlersAreRemovedByObjectAndFunction) {
  Listener a;
  Listener b;
  Event<int> event;
  event.Add({&a, &Listener::Add});
  event.Add({&b, &Listener::Add});
  // Object and function must both match, so this removes nothing and the first listener still gets
  // its 5.
  event.Remove({&a, &Listener::Subtract});
  event.Remove({&b, &Listener::Add});
  event(5);
  EXPECT_EQ(a.sum, 5);
  EXPECT_EQ(b.sum, 0);
}

TEST(Event, ARaiseWorksOnASnapshotButNeverOnFreedMemory) {
  auto event = std::make_unique<Event<int>>();
  auto freed = std::make_unique<Listener>();
  Listener removed;
  Listener added;
  Disposable lambda;
  // Runs first and upsets everything after it in the same raise. The removed handler is still
  // called once, as it is in the snapshot, and the added one is not. The freed listener and the
  // disposed lambda have to be skipped, since both would write to freed memory, and the raise must
  // survive the end of the event itself.
  event->Add([&](int) {
    event->Remove({&removed, &Listener::Add});
    event->Add({&added, &Listener::Add});
    lambda.Dispose();
    freed.reset();
    event.reset();
  });
  event->Add({freed.get(), &Listener::Add});
  lambda = event->Subscribe([listener = freed.get()](int value) { listener->Add(value); });
  event->Add({&removed, &Listener::Add});

  (*event)(1);
  // Disposing again, now that the event no longer exists, must do no harm.
  lambda.Dispose();
  EXPECT_EQ(removed.sum, 1);
  EXPECT_EQ(added.sum, 0);
}

TEST(SeededRandom, SequencesNeverChange) {
  // Fixed results per seed: a change to the algorithm would give every stored seed a different
  // sequence, and these values would show it.
  EXPECT_DOUBLE_EQ(SeededRandom(0).NextDouble(), 0.7262432699679598);
  EXPECT_DOUBLE_EQ(SeededRandom(42).NextDouble(), 0.6681064659115423);
  EXPECT_EQ(SeededRandom(-42).Next(10, 110), 76);
  // An empty range gives its lower bound, whereas a reversed one throws.
  EXPECT_EQ(SeededRandom(1).Next(3, 3), 3);
  EXPECT_THROW(SeededRandom(1).Next(0, -1), std::invalid_argument);

  // The extreme seeds are where arithmetic on the seed could overflow: the lowest int has no
  // positive counterpart. The upper bound of 10 is never returned.
  for (const int seed : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    SeededRandom random(seed);
    for (int i = 0; i < 200; ++i) {
      ASSERT_THAT(random.Next(0, 10), testing::AllOf(testing::Ge(0), testing::Lt(10)));
    }
  }
}

TEST(LogFile, ARunKeepsThePreviousRunsLog) {
  const Testing::TempFolder folder;
  const fs::path file = folder.Path() / "ovanta.log";
  const auto text = [&](const char* suffix) { return ReadFile(file.string() + suffix); };
  Log::OpenFile(file);
  Log::Info("first run");
  Log::OpenFile(file);
  Log::Info("second run");

  // A run that outgrows the limit moves on to a fresh file, and keeps the previous run's log.
  Log::OpenFile(file, 1000);
  for (int line = 0; line < 30; ++line) Log::Info("line {} {}", line, std::string(80, 'x'));
  EXPECT_THAT(text(".1"), HasSubstr("second run"));
  EXPECT_THAT(text(".1"), Not(HasSubstr("first run")));
  EXPECT_LE(fs::file_size(file), 1000);
  EXPECT_LE(fs::file_size(file.string() + ".2"), 1000);
  EXPECT_THAT(text(""), HasSubstr("line 29 "));
  EXPECT_THAT(text(".2"), HasSubstr("line 20 "));
  for (const char* suffix : {"", ".1", ".2"}) {
    // Readable and writable by the owner alone, and that for the files set aside as well.
    EXPECT_EQ(fs::status(file.string() + suffix).permissions(), fs::perms(0600)) << suffix;
  }

  // The next start keeps the latest part of that run.
  Log::OpenFile(file);
  EXPECT_THAT(text(".1"), HasSubstr("line 29 "));
  // The overflow part belongs to the run that has ended, so the new start clears it away.
  EXPECT_FALSE(fs::exists(file.string() + ".2"));
}

TEST(LogFile, AFileThatCanNoLongerBeWrittenLeavesTheTerminalAndTheGameGoingOn) {
  const Testing::TempFolder folder;
  const fs::path file = folder.Path() / "ovanta.log";
  Log::OpenFile(file, 1000);
  Log::Info("before");
  // As on a disk remounted read-only, the file can neither be set aside nor opened again: folders
  // in the way do that even to the superuser.
  fs::remove(file);
  fs::create_directories(file / "in the way");
  fs::create_directories(file.string() + ".2/in the way");

  testing::internal::CaptureStderr();
  // Enough lines to pass the limit, which is when the log has to move its file aside and meets the
  // folders.
  for (int line = 0; line < 30; ++line) Log::Info("line {} {}", line, std::string(80, 'x'));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, testing::ContainsRegex("log cannot be written to .*ovanta\\.log any more"));
  for (const char* line : {"line 0 ", "line 29 "}) EXPECT_THAT(said, HasSubstr(line));
}

TEST(LogFile, AFolderInTheWayIsLeftAloneAndTheLogGoesOnBesideItRunAfterRun) {
  const Testing::TempFolder folder;
  const fs::path file = folder.Path() / "ovanta.log";
  const auto text = [&](const char* suffix) { return ReadFile(file.string() + suffix); };
  Testing::LogCapture capture;
  // A folder of the log's name, and one of the first numbered name, are not moved aside.
  fs::create_directories(file / "somebody's");
  fs::create_directories(file.string() + ".1/somebody's too");
  for (const char* run : {"first run", "second run"}) {
    Log::OpenFile(file);
    Log::Info("{}", run);
    // The log's own name and ".1" are both taken, so ".2" is the first free one. From there the
    // earlier run is kept under ".2.1".
    EXPECT_THAT(capture.TakeWarnings(), ElementsAre(testing::ContainsRegex(
                                            "folder is in the way of the log at "
                                            ".*ovanta\\.log, so it goes to .*ovanta\\.log\\.2$")))
        << run;
  }
  EXPECT_TRUE(fs::exists(file / "somebody's"));
  EXPECT_TRUE(fs::exists(file.string() + ".1/somebody's too"));
  EXPECT_THAT(text(".2"), HasSubstr("second run"));
  EXPECT_THAT(text(".2.1"), HasSubstr("first run"));
  EXPECT_THAT(text(".2.1"), Not(HasSubstr("second run")));
  // The file says once where it is, as the terminal does.
  const std::string kept = text(".2");
  // The first and the last find agree when the text occurs once, or not at all, which the next
  // check rules out.
  EXPECT_EQ(kept.find("folder is in the way"), kept.rfind("folder is in the way"));
  EXPECT_NE(kept.find("folder is in the way"), std::string::npos);

  // One in the way of the previous run's log: each run's lines follow the one before.
  fs::remove_all(file);
  // Only ".1" is blocked now, so the log gets its own name back but cannot set the first run
  // aside, and the second is written after it in the same file.
  Log::OpenFile(file);
  Log::Info("first run");
  Log::OpenFile(file);
  Log::Info("second run");
  EXPECT_THAT(text(""), testing::ContainsRegex("first run(.|\n)*could not be moved to "
                                               ".*ovanta\\.log\\.1(.|\n)*second run"));
  EXPECT_THAT(capture.TakeWarnings(), ElementsAre(HasSubstr("could not be moved")));
  EXPECT_TRUE(fs::exists(file.string() + ".1/somebody's too"));
}

// A limit on the size of files fails the writes past it, as a full disk does.
TEST(LogFile, AFullDiskGivesTheFileUpInTheGamesWordsAndLeavesNoTornLine) {
  const Testing::TempFolder folder;
  const fs::path file = folder.Path() / "ovanta.log";
  Log::OpenFile(file);
  Log::Info("before");
  rlimit unlimited{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  // By default this signal ends the process. Ignored, it lets the write past the limit fail with
  // an error that the log can handle.
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit full = unlimited;
  full.rlim_cur = fs::file_size(file) + 150;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  // Through a pipe, which the limit does not hold back as it would a file.
  std::array<int, 2> channel{};
  ASSERT_EQ(pipe(channel.data()), 0);
  const int terminal = dup(STDERR_FILENO);
  dup2(channel[1], STDERR_FILENO);
  // The copy on standard error is now the only writing end, so putting the terminal back closes
  // the pipe and the read loop below comes to an end. Nothing is read until then, so the lines
  // must fit in the buffer of the pipe.
  close(channel[1]);
  for (int line = 0; line < 30; ++line) Log::Info("line {} {}", line, std::string(80, 'x'));
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  // Lifted before anything else writes to a file, as the limit holds for the whole process.
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::string said;
  std::array<char, 4096> buffer{};
  for (ssize_t got; (got = read(channel[0], buffer.data(), buffer.size())) > 0;) {
    said.append(buffer.data(), got);
  }
  close(channel[0]);
  signal(SIGXFSZ, previous);

  EXPECT_THAT(said, Not(HasSubstr("LOG ERROR")));
  EXPECT_THAT(said, testing::ContainsRegex("log cannot be written to .*ovanta\\.log any more"));
  EXPECT_EQ(said.find("cannot be written"), said.rfind("cannot be written"));
  for (const char* line : {"line 0 ", "line 29 "}) EXPECT_THAT(said, HasSubstr(line));
  const std::string kept = ReadFile(file);
  EXPECT_THAT(kept, testing::ContainsRegex("before\n.*line 0 x{80}\n$"));
}

}  // namespace
}  // namespace Engine
