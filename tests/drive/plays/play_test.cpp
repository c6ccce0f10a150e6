#include "tests/drive/plays/play_test.h"

#include <csignal>
#include <regex>
#include <sstream>
#include <thread>

#include <fmt/core.h>

namespace Drive {
namespace {

using namespace std::chrono_literals;

constexpr auto kPoll = 20ms;

int WaitForPort(Process& server) {
  for (; !server.HasEnded(); std::this_thread::sleep_for(kPoll)) {
    const std::string output = server.Output();
    if (const auto end = output.find('\n'); end != std::string::npos) {
      return std::stoi(output.substr(output.rfind(':', end) + 1, end));
    }
  }
  throw std::runtime_error("The server did not start: " + server.Output());
}

}  // namespace

double TimeOfLine(const std::string& output, const std::string& pattern) {
  std::smatch found;
  if (!std::regex_search(output, found,
                         std::regex(R"((\d\d):(\d\d):(\d\d\.\d+) [^\n]*)" + pattern))) {
    throw std::runtime_error("The game never logged " + pattern);
  }
  return std::stoi(found[1]) * 3600 + std::stoi(found[2]) * 60 + std::stod(found[3]);
}

std::string DragPart(const std::string& part, const std::string& to) {
  return fmt::format("point {}\n down\n point 0.5 0.33\n point {}\n sleep 0.3\n up\n sleep 0.3\n",
                     "Parts/" + part, to);
}

PlayTest::PlayTest() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LP_NUM_THREADS", "2", 1);  // For drawing in software.
  unsetenv("OVANTA_CENSOR_HOST");
}

PlayTest::~PlayTest() {
  if (!server) return;
  EXPECT_EQ(server->Stop(), 0) << server->Output();
  // Its lines say where it listens and keeps its data and that it stops, and a busy machine may
  // slow its seasons. Any other is a failed request or a sanitizer's report.
  EXPECT_THAT(server->Output(),
              testing::MatchesRegex("Listening on [^\n]+\n"
                                    "Data folder: [^\n]+\n"
                                    "([-0-9]+T[:0-9]+Z The seasons fall behind: [^\n]+\n)*"
                                    "[-0-9]+T[:0-9]+Z Stopping on SIGTERM\n"));
}

void PlayTest::Serve(int seasonSeconds, const std::string& gameNumbers, bool isFirstStart) {
  folder.Write("config/game.json", gameNumbers);
  folder.Write("config/season.json",
               fmt::format(R"({{"roundTime": {}, "waitGamerJoinSecs": 2, "waitGameBeginSecs": 2}})",
                           seasonSeconds));
  server.emplace(
      "ovanta-server",
      std::vector<std::string>{"--port", "0", "--seed", "1", "--config", folder.Path() / "config",
                               "--data-dir", folder.Path() / "server"},
      folder.Path() / "server.txt");
  proxy.emplace(WaitForPort(*server));
  folder.Write(
      "game/settings.json",
      fmt::format(R"({{{} "Server_IP": "127.0.0.1", "Server_Port": {}}})",
                  isFirstStart ? "" : R"("tuto_home": 1, "tuto_pool": 1, "EditorPanelHelp": 1,)",
                  proxy->Port()));
}

std::string PlayTest::Play(const std::string& script) { return Run(script, 0); }

void PlayTest::PlayUntilKilled(const std::string& script) {
  onSignal = [this] { _game->Kill(); };
  Run(script + Signal() + "sleep 60", 128 + SIGKILL);
}

std::string PlayTest::Run(const std::string& script, int expectedStatus) {
  // A small window, since several of these games share the processor that draws them.
  _game.emplace("ovanta-drive",
                std::vector<std::string>{"--data-dir", folder.Path() / "game", "--size", "216x384",
                                         folder.Write("script.txt", script)},
                folder.Path() / "game.txt");
  for (; !_game->HasEnded(); std::this_thread::sleep_for(kPoll)) {
    if (std::filesystem::remove(SignalFile())) onSignal();
  }

  const std::string output = _game->Output();
  EXPECT_EQ(_game->Wait(), expectedStatus) << output;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // Play starts with two seconds of frames in the buffer, which drops its oldest ten whenever
    // the game falls ten frames further behind, as it does on a loaded machine. A food born in
    // the frames dropped and eaten in the next one kept was never known here, and the bite finds
    // no target. The local server never names a food that no frame has shown.
    static const std::regex kBiteOnUnknownFood(
        R"(Target\(\d+\) not found, event aborted\. event: AvatarEvent\[Local\] .*key:AteEvent)");
    if (line.find(" [error] ") != line.npos && !std::regex_search(line, kBiteOnUnknownFood))
      EXPECT_THAT(line, testing::ContainsRegex(expectedErrors));
  }
  return output;
}

}  // namespace Drive
