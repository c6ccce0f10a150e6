/*
 * Drives the settings and server windows through simulated clicks and checks the result in the
 * labels, the audio manager and the stored settings. A test awaits a window's opening on the
 * overlay group, finds its widgets by scene path and clicks them through the player. Where a click
 * sets off something that takes time, the test steps the game before it looks.
 */
#include "engine/system/settings.h"

#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/audio_data_set.h"
#include "game/core/config/server_config.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/settings/game_setting_window.h"
#include "game/flow/settings/server_settings_window.h"
#include "tests/game/support/game_test.h"
#include "tests/support/player.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::UI {
namespace {

class SettingsWindowsTest : public Testing::GameTest {
 protected:
  // The path must name an object in the scene that has a `T`, since neither lookup is checked.
  template <class T>
  static T& At(std::string_view path) {
    return *Scene::Instance().Find(path)->GetComponent<T>();
  }

  Testing::Player player{*runtime};
};

TEST_F(SettingsWindowsTest, TheSwitchesShowAndSetTheVolumes) {
  // Silence before the window opens makes the music switch start off, so its click stores 1, while
  // the sound switch goes the other way and stores 0.
  Game::Audio()->SetPrimaryVolume(0);
  Await(OverlayGroup()->Open<GameSettingWindow>());
  EXPECT_FALSE(At<Toggle>("Music/Switch").IsOn());
  player.Click("Music/Switch");
  player.Click("Sound/Switch");
  EXPECT_EQ(Settings::GetFloat("Setting_MusicVolume"), 1);
  // The fallback of 1 differs from the expected 0, so a key that was never written fails here too.
  EXPECT_EQ(Settings::GetFloat("Setting_SoundVolume", 1), 0);
}

TEST_F(SettingsWindowsTest, OnlyAPressOnASwitchClicks) {
  IOC::WithSingleton(Game::Context(), AssetManagement::Asset::Load<Config::AudioDataSet>());
  const auto clicks = [] {
    return static_cast<long>(
        std::ranges::count(Game::Audio()->secondaryChannel->PlayingClips(), "btn_click"));
  };
  // The switch opens off at 0 and on at 1, so a click caused by merely setting its first state
  // would show in one of the rounds.
  for (const float volume : {0.0F, 1.0F}) {
    Game::Audio()->SetPrimaryVolume(volume);
    // A click is over before the window has finished opening.
    const auto opening = OverlayGroup()->Open<GameSettingWindow>();
    long heard = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
          heard = std::max(heard, clicks());
          return opening.IsDone();
        },
        1));
    EXPECT_EQ(heard, 0) << "Opened with the music at " << volume;
    player.Click("Music/Switch");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(Game::Audio()->PrimaryVolume(), 1 - volume);
    Await(OverlayGroup()->CloseAll());
    // Gives the click time to end, as the next round expects to hear none while its window opens.
    StepSeconds(2);
  }
}

TEST_F(SettingsWindowsTest, AChosenLanguageAppliesAtOnce) {
  Localization::SetCurrentLanguage("zh");
  Await(OverlayGroup()->Open<GameSettingWindow>());
  player.Click("Rows/Language");
  StepSeconds(0.5F);
  EXPECT_TRUE(At<Toggle>("Languages/Chinese").IsOn());
  player.Click("Languages/English");
  // Read before Done is clicked, so choosing the language must by itself have relabelled the
  // settings window.
  EXPECT_EQ(At<Text>("GameSettingWindow/Frame/Title").text, "Settings");
  player.Click("LanguageWindow/Frame/Done");
  StepSeconds(0.5F);
  EXPECT_EQ(At<Text>("Language/Current").text, "English");
}

TEST_F(SettingsWindowsTest, AServerAddressIsStoredOnlyWithAValidPortAndCanBeCleared) {
  const auto window = Await(OverlayGroup()->Open<ServerSettingsWindow>());
  At<InputField>("Frame/Ip").SetText("10.0.0.7");
  // The address is already filled in, so the port alone can hold back the save: empty, not a
  // number, below the range, one above 65535, and too large for 32 bits.
  for (const char* port : {"", "8o", "0", "65536", "99999999999"}) {
    At<InputField>("Frame/Port").SetText(port);
    player.Click("Frame/Save");
    EXPECT_FALSE(Settings::HasKey("Server_IP")) << port;
  }
  EXPECT_TRUE(OverlayGroup()->Exists<UiToast>());
  At<InputField>("Frame/Port").SetText("65535");
  player.Click("Frame/Save");
  // The handle turns false once the window is gone, which is how a successful save shows.
  ASSERT_TRUE(StepUntil([&] { return !window; }, 1));

  Await(OverlayGroup()->Open<ServerSettingsWindow>());
  // The label names the source of the value: the saved one here, and after Clear the local
  // settings with their own port.
  EXPECT_EQ(At<Text>("Frame/IpLabel").text, "IP(DevicePrefs)");
  EXPECT_EQ(At<InputField>("Frame/Ip").GetText(), "10.0.0.7");
  EXPECT_EQ(At<InputField>("Frame/Port").GetText(), "65535");
  player.Click("Frame/Clear");
  EXPECT_EQ(At<Text>("Frame/PortLabel").text, "Port(LocalSettings)");
  EXPECT_EQ(At<InputField>("Frame/Port").GetText(), "8385");
}

}  // namespace
}  // namespace Ovanta::UI
