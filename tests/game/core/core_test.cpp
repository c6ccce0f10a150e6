/*
 * Checks the services that Game hands out, and the utilities beside them, against a running
 * engine. HubLifeTest starts the hub by itself, because it looks at what happens before, during
 * and after that start, while the other fixtures test against services that are ready for use.
 * Calls are followed by steps of engine time where an effect needs them, and complaints are then
 * read from the shared log. Several tests change settings, loaders or switches first, since the
 * service under test reads them when it starts or is called.
 */
#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "engine/system/data_folder.h"
#include "engine/system/files.h"
#include "engine/system/settings.h"
#include "game/core/analytics/analytics_tracker.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/audio_data_set.h"
#include "game/core/config/client_config.h"
#include "game/core/config/server_config.h"
#include "game/core/effects/particle_manager.h"
#include "game/core/global_events.h"
#include "game/core/logging/flog.h"
#include "game/core/logging/game_log.h"
#include "game/core/text/builtin_nickname.h"
#include "game/core/text/time_converter.h"
#include "game/core/util/animator_wrapper.h"
#include "game/core/util/camera_screen_shot.h"
#include "game/core/util/game_utils.h"
#include "game/core/util/singleton.h"
#include "game/core/util/wait_objects.h"
#include "game/game_types.h"
#include "tests/game/support/game_test.h"
#include "toolkit/assets/asset.h"

namespace Ovanta {
namespace {

using namespace std::chrono_literals;
using AssetManagement::Asset::Load;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using HubLifeTest = Testing::EngineTest;
using CoreTest = Testing::GameTest;
using CoreWindowTest = Testing::GameWindowTest;

TEST_F(HubLifeTest, ServicesExistOnlyBetweenTheStartAndTheQuit) {
  // The three failing requests for the events fall into three stages: no manager yet, a manager
  // whose context is not ready, and a quitting application. The errors at the end are expected in
  // just that order.
  EXPECT_FALSE(Game::Events());
  RegisterGameTypes();
  Scene::Instance().LoadNow("Game");
  // The pause arrives after the scene is loaded but before the first step. It must be remembered
  // although there are no events yet to announce it.
  Application::Instance().NotifyPause(true);
  EXPECT_TRUE(Game::IsPause());
  EXPECT_THROW(Game::Events()->ClearAll(), DeadReferenceError);

  // This step completes the start; only now can the test subscribe.
  Step();
  std::optional<bool> paused;
  EventSystem::Subscribe<bool>(*Game::Events(), "ApplicationPause", [&](bool is) { paused = is; });
  Application::Instance().NotifyPause(false);
  EXPECT_EQ(paused, false);
  // Running services do not mean that just any type can be made: one without a registered factory
  // throws.
  EXPECT_THROW(Game::Make<GameLog>(), IOC::InstanceFactoryNotFoundException);

  Application::Instance().NotifyQuit();
  EXPECT_FALSE(Game::Events());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Game manager is not instantiate",
                                            StartsWith("Game context is not initialized"),
                                            StartsWith("Application is quiting")));
}

TEST_F(HubLifeTest, AStoredMuteHoldsFromTheStart) {
  // Has to be stored before the hub starts, as the volume is taken over during the start. The
  // secondary channel keeps its full volume.
  Settings::SetFloat("Setting_MusicVolume", 0);
  Testing::StartHub(*runtime);
  EXPECT_EQ(Game::Audio()->PrimaryVolume(), 0);
  EXPECT_EQ(Game::Audio()->SecondaryVolume(), 1);
}

TEST_F(CoreTest, AnImportReplacesAllRecordsUnlessOneFails) {
  auto& configs = *Game::Config();
  EXPECT_EQ(configs.GetConfig(GameMode::Battle), nullptr);
  const auto first = std::make_shared<Config::GameConfig>();
  // Of two records for the same mode, the first is kept.
  configs.ImportConfigs(
      {{GameMode::Battle, first}, {GameMode::Battle, std::make_shared<Config::GameConfig>()}});
  EXPECT_EQ(configs[GameMode::Battle]->gameConfig, first);

  // A record without a configuration makes the import throw. The battle record must survive that,
  // so a failed import leaves the old state and not half of the new one.
  EXPECT_THROW(configs.ImportConfigs({{GameMode::Survival}}), std::invalid_argument);
  EXPECT_EQ(configs[GameMode::Battle]->gameConfig->energy.Calc(100), 80);
  EXPECT_EQ(configs.GetConfig(GameMode::Survival), nullptr);
  // Keeps the record alive past the next import, which is empty and therefore clears the store.
  // Code that holds a record can go on reading it.
  const auto battle = configs[GameMode::Battle];
  configs.ImportConfigs({});
  EXPECT_EQ(configs.Count(), 0);
  EXPECT_EQ(battle->gameConfig, first);
}

TEST_F(CoreTest, StoredValuesOverrideTheServerOneByOne) {
  const auto server = Load<Config::ServerConfig>();
  // Only the address is stored, so the port still comes from the configuration.
  Settings::SetString("Server_IP", "");
  EXPECT_EQ(server->GetIp(), "");
  EXPECT_EQ(server->GetPort(), 8385);
  EXPECT_GT(server->ServerStopTime(), DateTimeNow());
}

TEST_F(CoreTest, EverySoundPlaysOverTheOthers) {
  const auto sounds = Load<Config::AudioDataSet>();
  IOC::WithSingleton(Game::Context(), sounds);
  AudioManager& audio = *Game::Audio();
  for (const Config::AudioScheme& sound : sounds->clips) audio.PlayOnce(sound.key);
  audio.PlayOnce("Sound/unknown");
  audio.PlayBackgroundMusic();
  // Music runs on the primary channel, so the 8 counts effects alone. It depends on the shipped
  // sound set and changes when that set does.
  EXPECT_THAT(audio.secondaryChannel->PlayingClips(), testing::SizeIs(8));

  // Long enough for the effects to run out, while the music is still playing.
  StepSeconds(120);
  EXPECT_FALSE(audio.secondaryChannel->IsPlaying());
  EXPECT_TRUE(audio.primaryChannel->IsPlaying());
  audio.StopBackgroundMusic();
  EXPECT_FALSE(audio.primaryChannel->IsPlaying());
}

TEST_F(CoreTest, AnEffectWithoutASoundSetAtItsPathIsLoggedOnceAndPlaysNothing) {
  // Hands out a server configuration wherever the sounds are looked for.
  struct WrongLoader final : AssetManagement::IAssetLoader {
    // Ignores both the path and the requested type, so a caller that trusts the type it asked for
    // would get the wrong object.
    std::shared_ptr<Object> Load(std::string_view, const Type&) override {
      return std::make_shared<Config::ServerConfig>();
    }
    void Unload(const Object&) override {}
    void UnloadAllUnused() override {}
  };
  auto& loaders = AssetManagement::Asset::Loaders();
  // Placed at the front so that it is asked before the regular loaders. The list is shared, which
  // is why the loader is taken out again before the checks.
  loaders.insert(loaders.begin(), std::make_shared<WrongLoader>());
  AudioManager& audio = *Game::Audio();
  audio.PlayOnce("Sound/click");
  audio.PlayOnce("Sound/click");
  loaders.erase(loaders.begin());
  EXPECT_FALSE(audio.secondaryChannel->IsPlaying());
  // Two plays, one error: the failure is remembered and not reported anew for each sound.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("holds no sounds")));
}

TEST_F(CoreWindowTest, EffectsEndByThemselvesAndComeBackWithoutListeners) {
  const std::array names{"attack", "bleed", "dead", "grass_des", "meat_des"};
  std::vector<Ref<Util::ParticleController>> effects;
  int updates = 0;
  for (const char* name : names) {
    // The height uses the number of effects so far, which spreads them from 1.5 down to -1.3 in
    // the picture.
    effects.push_back(Game::Particle()->PlayAt(name, {0, 1.5 - 0.7 * effects.size(), 0}));
    effects.back()->onUpdate.Add([&] { ++updates; });
  }
  Step(5);
  Screenshot("effects");
  // Five effects times five steps.
  EXPECT_EQ(updates, 25);
  StepSeconds(3);

  // Counting starts afresh. The effects have ended and return from the pool as the same objects,
  // so a listener left on them would raise the count in the next step.
  updates = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(Game::Particle()->PlayAt(names[i], {}), effects[i]);
  }
  Step();
  Game::Particle()->DisposeAll();
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(effects[0]->IsActiveAndEnabled());
}

TEST_F(CoreWindowTest, ACaptureReadsOnlyInsideItsTarget) {
  const auto shot = Camera::Main()->GetSceneObject().AddComponent<Util::CameraScreenShot>();
  shot->Reset();
  // Reaches from x = 30 to 70, beyond the target's edge at 40. Picture column 9 is therefore the
  // last one filled, and column 10 stays transparent.
  shot->rect = {30, 0, 40, 40};
  shot->fileFormat = Util::CameraScreenShot::FileFormat::PNG;
  const auto picture = shot->Capture();
  EXPECT_EQ(picture->Pixels().At(9, 20).a, 255);
  EXPECT_EQ(picture->Pixels().At(10, 20).a, 0);
  EXPECT_THAT(shot->GetBytes(*picture), StartsWith("\x89PNG"));
}

TEST_F(CoreTest, AnalyticsStayInAPrivateFileWithoutTheKey) {
  const Testing::TempFolder data;
  // Comes before Init() so that the records land in the temporary folder.
  DataFolder::Open(data.Path());
  setenv("OVANTA_ANALYTICS_KEY", "SECRET", 1);
  AnalyticsTracker::Init();
  AnalyticsTracker::Login("Eel");
  AnalyticsTracker::SeasonResult(GameMode::Battle, 3, true);
  EXPECT_THROW(AnalyticsTracker::SeasonStart({}), std::out_of_range);

  const auto file = data.Path() / "analytics.jsonl";
  // The file identifies the device but must not contain the key. Mode 0600 lets only the owner
  // read and write it.
  EXPECT_THAT(ReadFile(file),
              AllOf(HasSubstr(DeviceId()), Not(HasSubstr("SECRET")),
                    HasSubstr(R"("brawl_result","value":0.0,"parameters":{"result":0})")));
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

TEST_F(CoreTest, LogLinesFollowTheirSwitchesAndForms) {
  // Empties the log of what the start wrote, since the comparison below is exact.
  log.TakeInfos();
  GameLog::ModelInfo("hidden");
  GameLog::Instance()->modelInfo = true;
  // The array is written with its length, and the short id keeps the last six characters of
  // "abcdefg".
  GameLog::ModelInfo(GameLog::LogArray(std::vector{1, 2}) + GameLog::ToShortGuid("abcdefg"));
  // Without arguments the braces stay as they are; with arguments, {0} is filled in. Both forms
  // arrive as infos, the warning too, and differ in colour.
  Util::FLog::I("{braces}");
  Util::FLog::W("{0} left", 3);
  EXPECT_THAT(log.TakeInfos(),
              ElementsAre("Array(2)[1, 2]bcdefg", "<color=aqua>{braces}</color>\n\n",
                          "<color=fuchsia>3 left</color>\n\n"));

  // The shipped scene shows a request's road in the player's log, but not every entity.
  GameLog::ProcedureInfo("procedure");
  GameLog::ConnectionInfo("connection");
  GameLog::DataDriverInfo("driver");
  EXPECT_THAT(log.TakeInfos(), ElementsAre("procedure", "connection"));
}

// Leading units are left out when they are zero: 3725 s is 1 h 2 min 5 s, and 65 s has no hours.
// Below a minute the unit is spelled out, and a negative span has run out.
TEST_F(CoreTest, TimesAndNicknames) {
  const std::pair<TimeSpan, const char*> times[] = {{26h + 3min + 4s, "1days     02:03:04"},
                                                    {3725s, "01:02:05"},
                                                    {65s, "01:05"},
                                                    {5s, "05 seconds"},
                                                    {-65s, "time out"}};
  for (const auto& [time, text] : times) EXPECT_EQ(Util::TimeConverter(time).ToDetailStyle(), text);

  // Seed 42 draws 0.668 and 0.141: the 17th word and the 4th.
  EXPECT_EQ(Util::BuiltinNickname::Random(42), "SaltyKelp");
}

TEST_F(CoreTest, ArgumentsPathsAndWaits) {
  using namespace Util::GameUtils;
  const std::vector<std::any> args{7};
  // An index past the end gives the fallback. GetArgs() falls back as a whole: with one value for
  // two types, even the 7 is given up for 0. A value that is there but has another type throws
  // instead.
  EXPECT_EQ(GetArg(args, 1, 3), 3);
  EXPECT_EQ((GetArgs<int, std::string>(args)), std::tuple(0, ""));
  EXPECT_THROW(GetArg<float>(args), std::bad_any_cast);

  Transform& root = Spawn(R"({"children": {"a": {"children": {"b": {}}}}})")->GetTransform();
  EXPECT_EQ(GetRelativePathTransform(root, *root.Find("a/b")), "a/b");
  EXPECT_THROW(GetRelativePathTransform(root, root), std::invalid_argument);

  std::function<void()> complete;
  // Stores the callback so that the test decides when the wait ends. Passing steps alone must not
  // finish the task.
  const Task<> task = Util::WaitCallback::CreateTask([&](auto action) { complete = action; });
  Step(2);
  EXPECT_FALSE(task.IsDone());
  complete();
  Await(task);
}

// A type of its own, because the test destroys the instance for good.
struct Lonely : Util::Singleton<Lonely> {};

TEST_F(CoreTest, AnAnimatorWrapperOverlooksUnknownNamesAndCopiesParameters) {
  const auto make = [this] {
    return Spawn(R"({"include": "Body/Models/Body"})")->GetComponent<Animator>();
  };
  const Ref<Animator> animator = make();
  Util::DefaultAnimatorWrapper original(animator);
  Util::DefaultAnimatorWrapper copy(make());
  original.SetFloat("unknown", 1);
  original.SetTrigger("unknown");
  // Setting an unknown name does nothing, so reading it still returns the fallback.
  EXPECT_EQ(original.GetFloat("unknown", 2.5F), 2.5F);

  original.SetBool("freeze", true);
  copy.CopyParameterFrom(nullptr);
  // The fallback is the opposite of the expected value here and two lines on, which proves that
  // the parameter itself was read. Copying from null changes nothing.
  EXPECT_FALSE(copy.GetBool("freeze", true));
  copy.CopyParameterFrom(&original);
  EXPECT_TRUE(copy.GetBool("freeze", false));
  // This wrapper already has an animator and refuses the one that the original drives.
  EXPECT_THROW(copy.SetAnimator(animator), std::invalid_argument);
}

TEST_F(CoreTest, ASingletonIsMadeOnceAndNeverAgain) {
  EXPECT_EQ(Lonely::Instance()->Name(), "(singleton) Ovanta.Lonely");
  EXPECT_EQ(Lonely::Instance(), Lonely::Instance());
  // Destroying the scene object ends the singleton: the next call returns an empty reference and
  // does not make another.
  DestroyImmediate(Lonely::Instance()->GetSceneObject());
  EXPECT_FALSE(Lonely::Instance());
}

}  // namespace
}  // namespace Ovanta
