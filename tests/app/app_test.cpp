/*
 * Starts the whole program inside the test process with chosen arguments and environment, and
 * judges it by its exit status, standard error, warnings and log file. Run hands RunProgram a
 * callback that mounts the scenes from the temporary folder, builds a Client and passes it to the
 * test's own function. The environment belongs to the process and outlives a test, so the
 * fixture's constructor sets the video, audio and data variables anew each time.
 */
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/client.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/schedule.h"
#include "engine/core/time.h"
#include "engine/system/files.h"
#include "engine/web/https.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Ovanta::App {
namespace {

using namespace Engine;
using testing::HasSubstr;

class AppTest : public testing::Test {
 protected:
  AppTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    folder.Write("assets/Scenes/Empty.json", R"({"children": {"Camera": {"Camera": {}}}})");
  }

  /// Runs the program, whose scenes include "Empty", and keeps what it wrote to standard error.
  int Run(std::vector<const char*> arguments, const std::function<void(Client&)>& play = {}) {
    arguments.insert(arguments.begin(), "ovanta");
    testing::internal::CaptureStderr();
    const int status =
        RunProgram({"ovanta"}, static_cast<int>(arguments.size()), arguments.data(),
                   [&](const Options& options) {
                     Resources::Mount(folder.Path() / "assets");
                     Client client(options, stopsNameLookups.value_or(Https::StopsNameLookups()));
                     // An empty function throws std::bad_function_call when it is called, so a
                     // test may leave `play` out only where the start is to fail before this line.
                     play(client);
                     return 0;
                   });
    complaint = testing::internal::GetCapturedStderr();
    return status;
  }

  void ExpectOneLine(const std::string& topic) const {
    // MatchesRegex has to match the whole text, so a second line, or a missing line break at the
    // end, fails.
    EXPECT_THAT(complaint, testing::MatchesRegex("ovanta: [^\n]+\n"));
    EXPECT_THAT(complaint, HasSubstr(topic));
  }

  Testing::LogCapture log;
  Testing::TempFolder folder;
  std::string complaint;
  /// What the client is told of the web library, where a test sets it.
  std::optional<bool> stopsNameLookups;
};

TEST_F(AppTest, WhatKeepsItFromStartingIsSaidInOneLine) {
  // Status 2 marks arguments that cannot be read, status 1 a start that fails later. Among the
  // sizes, 9999999999 goes past the 2147483647 that a 32-bit int holds.
  for (const char* size : {"540", "540x", "x960", "540x960x2", "0x0", "9999999999x960", "axb"}) {
    EXPECT_EQ(Run({"--size", size}), 2) << size;
    ExpectOneLine("WxH");
  }
  EXPECT_EQ(Run({"--fast"}), 2);
  ExpectOneLine("--fast");
  EXPECT_EQ(Run({"--scene", "../Nowhere"}), 1);
  ExpectOneLine("Nowhere");
  // /dev/null is a device, so no folder can be made beneath it, whoever runs the test.
  EXPECT_EQ(Run({"--data-dir", "/dev/null/data"}), 1);
  ExpectOneLine("/dev/null/data");

  // Without the offscreen driver a display has to be found. A runtime folder that holds no Wayland
  // socket must lead to the same message as none at all.
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
  for (const bool inSession : {true, false}) {
    inSession ? setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(Run({"--scene", "Empty"}), 1);
    ExpectOneLine("no display");
  }
}

TEST_F(AppTest, RunsAtTheTargetRateUntilASignalEndsItCleanly) {
  for (const int signal : {SIGINT, SIGTERM}) {
    bool toldOfQuit = false;
    const int status = Run({"--scene", "Empty", "--size", "320x200"}, [&](Client& client) {
      EXPECT_EQ(client.GetWindow().Capture().Size(), Vector2Int(320, 200));
      Application::Instance().targetFrameRate = 20;
      Application::Instance().OnQuit.Add([&] { toldOfQuit = true; });
      // The count is looked at first, so the signal is raised once it reaches 4. raise returns 0
      // on success, which makes the whole expression false.
      Schedule(Phase::Late, [=] { return Time::FrameCount() < 4 || std::raise(signal) != 0; });

      const auto start = std::chrono::steady_clock::now();
      client.Run();
      // At 20 frames a second a frame takes 50 ms, so the four gaps between five frames come to
      // 200 ms.
      EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
      EXPECT_EQ(Time::FrameCount(), 5);
    });
    EXPECT_EQ(status, 0) << complaint;
    EXPECT_TRUE(toldOfQuit);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "ovanta/ovanta.log"));
}

// The nickname check is the one thing that looks names up, and it runs only with a host set; a web
// library that can stop a lookup is no cause for a warning either way.
TEST_F(AppTest, ALookupThatCannotBeStoppedIsWarnedOfAtStartWhenNicknamesAreChecked) {
  struct Case {
    bool hasHost, stops, isWarned;
  };
  // The one case with a warning comes last, since the runs share a log file and a warning left in
  // it by an earlier run would spoil a later look.
  for (const auto [hasHost, stops, isWarned] : {Case{false, false, false}, Case{false, true, false},
                                                Case{true, true, false}, Case{true, false, true}}) {
    hasHost ? setenv("OVANTA_CENSOR_HOST", "https://censor.invalid", 1)
            : unsetenv("OVANTA_CENSOR_HOST");
    stopsNameLookups = stops;
    EXPECT_EQ(Run({"--scene", "Empty"}, [](Client&) {}), 0) << complaint;
    const auto isTold = testing::Contains(HasSubstr("looks names up in the thread"));
    EXPECT_EQ(testing::Matches(isTold)(log.TakeWarnings()), isWarned)
        << "host " << hasHost << ", stops " << stops;
    EXPECT_EQ(ReadFile(folder.Path() / "ovanta/ovanta.log").find("looks names up in the thread") !=
                  std::string::npos,
              isWarned)
        << "host " << hasHost << ", stops " << stops;
  }
  unsetenv("OVANTA_CENSOR_HOST");
}

// A folder in the way of the staged id keeps the id from being stored, and nothing else.
TEST_F(AppTest, AnIdThatCannotBeKeptIsToldInTheLogFile) {
  const auto data = folder.Path() / "data";
  // The inner folder keeps this one from being empty, so a plain remove cannot clear it away.
  std::filesystem::create_directories(data / "device-id_temp/held");
  EXPECT_EQ(Run({"--scene", "Empty", "--data-dir", data.c_str()}, [](Client&) {}), 0) << complaint;
  EXPECT_THAT(ReadFile(data / "ovanta.log"),
              HasSubstr("The device id cannot be kept in " + data.string()));
  EXPECT_FALSE(std::filesystem::exists(data / "device-id"));
  log.TakeWarnings();
}

// The owner's write bit does not hold back the superuser, so the run is made as nobody.
TEST_F(AppTest, AFolderThatTakesNoNewFileStillStartsAndLogsToTheTerminal) {
  using std::filesystem::perms;
  std::filesystem::permissions(folder.Path(), perms(0755));
  for (const bool hasDeviceId : {true, false}) {
    const std::string name = hasDeviceId ? "kept" : "new";
    const auto data = folder.Path() / name;
    std::filesystem::create_directories(data);
    if (hasDeviceId) {
      folder.Write(name + "/device-id", "0123456789abcdef0123456789abcdef\n");
      std::filesystem::permissions(data / "device-id", perms(0644));
    }
    std::filesystem::permissions(data, perms(0555));
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // A process that gives up root with setuid cannot take it back, so a child does it and the
    // parent keeps its rights for the next round.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
      const int status = Run({"--scene", "Empty", "--data-dir", data.c_str()}, [](Client&) {});
      std::string said = complaint;
      for (const std::string& warning : log.TakeWarnings()) said += warning + "\n";
      // _exit runs no destructors, so the child leaves the temporary folder to the parent. Status
      // 3 stands for a user that could not be changed, 4 for a pipe that could not be written.
      _exit(write(channel[1], said.data(), said.size()) >= 0 ? status : 4);
    }
    // read reports the end once every write end is closed, so the parent's copy has to go first.
    // Reading comes before waitpid, as a child with more to say than the pipe holds would
    // otherwise wait forever.
    close(channel[1]);
    std::string said;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(channel[0], buffer.data(), buffer.size())) > 0;) {
      said.append(buffer.data(), got);
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " " << status << said;
    EXPECT_THAT(said, testing::ContainsRegex("The log cannot be written to .*ovanta\\.log"));
    const bool isTold = said.find(fmt::format("The device id cannot be kept in {}, so this run's "
                                              "account will not be kept",
                                              data.string())) != std::string::npos;
    EXPECT_EQ(isTold, !hasDeviceId) << said;
    EXPECT_FALSE(std::filesystem::exists(data / "ovanta.log"));
  }
}

}  // namespace
}  // namespace Ovanta::App
