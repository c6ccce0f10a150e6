/*
 * Checks that settings and the device id outlive a restart, that broken files are set aside, and
 * that replacing a file is all or nothing even if the writer is killed. The tests work in a
 * temporary folder, and a restart ends the runtime, starts a new one and opens the same folder for
 * it.
 */
#include "engine/system/settings.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/system/data_folder.h"
#include "engine/system/files.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SettingsTest : public Testing::EngineTest {
 protected:
  SettingsTest() { DataFolder::Open(data.Path()); }
  // This body runs before `data` is destroyed, whereas the base class would end the runtime only
  // afterwards, with the folder object gone.
  ~SettingsTest() override { runtime.reset(); }

  void Restart() {
    runtime.emplace();
    DataFolder::Open(data.Path());
  }

  Testing::TempFolder data;
  const fs::path file = data.Path() / "settings.json";
};

TEST_F(SettingsTest, ValuesAndTheDeviceIdSurviveARestart) {
  // A copy: the restart replaces the string that `DeviceId` refers to.
  const std::string id = DeviceId();  // NOLINT(performance-unnecessary-copy-initialization)
  Settings::SetInt("port", 8385);
  Application::Instance().NotifyPause(true);
  EXPECT_THAT(ReadFile(file), HasSubstr("8385"));
  Settings::SetFloat("volume", 0.1F);
  Settings::SetString("gone", "soon");
  Settings::DeleteKey("gone");

  Restart();
  EXPECT_EQ(Settings::GetInt("port"), 8385);
  EXPECT_EQ(Settings::GetFloat("volume"), 0.1F);
  EXPECT_EQ(Settings::GetString("port", "other kind"), "other kind");
  EXPECT_FALSE(Settings::HasKey("gone"));
  EXPECT_EQ(DeviceId(), id);
  EXPECT_EQ(fs::status(data.Path() / "device-id").permissions(), fs::perms(0600));
}

TEST_F(SettingsTest, EachUnreadableFileIsSetAsideUnderANumberOfItsOwn) {
  for (const std::string contents : {"{\"port\": ", "[1]"}) {
    data.Write("settings.json", contents);
    Restart();
    EXPECT_FALSE(Settings::HasKey("port"));
    EXPECT_THAT(log.TakeWarnings(), testing::SizeIs(1));
  }
  EXPECT_EQ(ReadFile(data.Path() / "settings.json.unreadable.1"), "{\"port\": ");
  EXPECT_EQ(ReadFile(data.Path() / "settings.json.unreadable.2"), "[1]");
}

TEST_F(SettingsTest, AKilledWriterLeavesTheOldFileOrTheNew) {
  // The lengths differ as well as the letters, so a cut or mixed file equals neither.
  const std::string contents[] = {std::string(300000, 'a'), std::string(200000, 'b')};
  ReplaceFile(file, contents[0]);
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    // Has to end the test on failure: `kill` with a process id of -1 would signal every process it
    // may.
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int i = 1; i < 10000; ++i) ReplaceFile(file, contents[i % 2]);
      // Leaves without running the exit handlers and destructors copied from the test process.
      _exit(0);
    }
    usleep(500 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const std::string found = ReadFile(file);
    ASSERT_TRUE(found == contents[0] || found == contents[1]);
  }
}

}  // namespace
}  // namespace Engine
