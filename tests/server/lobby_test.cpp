#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/log.h"
#include "server/storage.h"
#include "tests/server/designs.h"
#include "tests/server/server_test.h"
#include "tests/support/name_cases.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using Lobby = ServerTest;

/// A body as the bytes of a message, which need not be one that the library would write.
template <class Message>
google::protobuf::Any Packed(const std::string& bytes) {
  google::protobuf::Any body;
  body.set_type_url("type.googleapis.com/" + Message::descriptor()->full_name());
  body.set_value(bytes);
  return body;
}

Wire::NameChangeReq Rename(const ProtocolClient& client, const std::string& name) {
  auto request = client.Mine<Wire::NameChangeReq>();
  request.set_account_name(name);
  return request;
}

TEST_F(Lobby, GivesItsClockAndSettingsBeforeLoginAndNothingElse) {
  Start(R"({"roundTime": 42})");
  auto& client = Connect();
  const double now =
      client.Ask<Wire::ServerSettingResp>(1013, Wire::ServerSettingReq()).time_stamp();
  EXPECT_NEAR(now, static_cast<double>(std::time(nullptr)), 60);

  const auto settings = client.Ask<Wire::ClientConfigGetResp>(1004, Wire::ClientConfigGetReq());
  EXPECT_GT(settings.stop_server_time(), now + 50 * 365 * 86400.0);
  ASSERT_EQ(settings.configs_size(), 2);
  for (const int mode : {1, 2}) {
    const auto& config = settings.configs(mode - 1);
    EXPECT_EQ(config.mode(), mode);
    EXPECT_EQ(Ovanta::Config::SeasonSetting::FromJson(config.season_setting()).roundTime, 42);
    EXPECT_EQ(Ovanta::Config::GameConfig::FromJson(config.game_config()).attaches.attaches.size(),
              9);
  }

  EXPECT_EQ(client.ErrorOf(1002, client.JoinRequest(Grazer())), 1001);
  EXPECT_EQ(client.ErrorOf(1005, Wire::SeasonInfoReq()), 1001);
  EXPECT_EQ(client.ErrorOf(1015, Wire::AccountInfoGetReq()), 1001);
  EXPECT_EQ(client.ErrorOf(1001, Wire::LoginReq()), 1001);
  EXPECT_EQ(client.ErrorOf(1001, Wire::JoinReq()), 20);
}

TEST_F(Lobby, AccountsSurviveARestart) {
  Start(R"({"roundTime": 3, "waitGamerJoinSecs": 0, "waitGameBeginSecs": 0, "maxTeam": 1})");
  LogIn("first");
  auto& client = Connect();
  const auto fresh = client.Login("second");
  EXPECT_TRUE(fresh.is_new());
  EXPECT_EQ(fresh.account_name(), "");
  EXPECT_EQ(client.Ask<Wire::NameChangeResp>(1014, Rename(client, "小鱼")).account_name(), "小鱼");
  EXPECT_EQ(client.Join(client.JoinRequest(Grazer())).member().species_name(), "小鱼");
  Step(100);

  Start();
  const auto back = Connect().Login("second");
  EXPECT_FALSE(back.is_new());
  EXPECT_EQ(back.client_id(), fresh.client_id());
  EXPECT_EQ(back.account_name(), "小鱼");
  EXPECT_EQ(back.score(), 100);
  EXPECT_EQ(fs::status(folder.Path() / "data/accounts.json").permissions(), fs::perms(0600));
}

TEST_F(Lobby, KeepsADamagedAccountFileAndOwnsUpToAFailedSave) {
  folder.Write("data/accounts.json", "[{\"key\": ");
  Start();
  EXPECT_EQ(Ovanta::Server::ReadIfPresent(folder.Path() / "data/accounts.json.damaged"),
            "[{\"key\": ");

  auto& client = LogIn("ann");
  auto& newcomer = Connect();
  fs::remove_all(folder.Path() / "data");
  EXPECT_GT(client.ErrorOf(1014, Rename(client, "Ann")), 0);
  EXPECT_EQ(client.Login("ann").account_name(), "");
  // An account that could not be stored is not made, and nobody is logged in to it.
  Wire::LoginReq login;
  login.set_account_id("cat");
  EXPECT_GT(newcomer.ErrorOf(1001, login), 0);
  EXPECT_EQ(newcomer.ErrorOf(1015, Wire::AccountInfoGetReq()), 1001);
  fs::create_directories(folder.Path() / "data");
  EXPECT_TRUE(newcomer.Login("cat").is_new());
  EXPECT_EQ(newcomer.id, 2);
}

TEST_F(Lobby, JournalsEachChangeAndFoldsTheJournalAtStart) {
  const fs::path file = folder.Path() / "data/accounts.json";
  const fs::path journal = folder.Path() / "data/accounts.journal";
  Start();
  const auto folded = Ovanta::Server::ReadIfPresent(file);
  auto& ann = LogIn("ann");
  ann.Ask<Wire::NameChangeResp>(1014, Rename(ann, "Ann"));
  LogIn("bob");
  EXPECT_EQ(Ovanta::Server::ReadIfPresent(file), folded);
  EXPECT_EQ(std::ranges::count(Ovanta::Server::ReadIfPresent(journal).value(), '\n'), 3);
  EXPECT_EQ(fs::status(journal).permissions(), fs::perms(0600));

  // A line that a crash cut short was never answered.
  folder.Write("data/accounts.journal",
               *Ovanta::Server::ReadIfPresent(journal) + R"({"id": 3, "account": {"key": "ca)");
  Start();
  EXPECT_FALSE(fs::exists(journal));
  EXPECT_EQ(Connect().Login("ann").account_name(), "Ann");
  EXPECT_FALSE(Connect().Login("bob").is_new());
  EXPECT_EQ(Connect().Login("cat").client_id(), 3);

  // A line that does not follow from the file is set aside, and the file stands; the id that the
  // line may have made is not given out again.
  Start();
  folder.Write("data/accounts.journal", R"({"id": 9, "account": {"key": "dan"}})"
                                        "\n");
  Start();
  EXPECT_TRUE(fs::exists(folder.Path() / "data/accounts.journal.damaged"));
  EXPECT_EQ(Connect().Login("dan").client_id(), 5);
}

TEST_F(Lobby, ADamagedJournalLineCostsThatLineAlone) {
  const fs::path journal = folder.Path() / "data/accounts.journal";
  Start();
  for (int i = 1; i <= 10; ++i) {
    auto& player = LogIn(fmt::format("device {}", i));
    player.Ask<Wire::NameChangeResp>(1014, Rename(player, fmt::format("Fish {}", i)));
  }
  // Each account is a login's line and a rename's: garbage comes in the middle, the rename of the
  // fourth account is torn, and the rename of the tenth names another account's id.
  std::vector<std::string> lines;
  std::istringstream read(Ovanta::Server::ReadIfPresent(journal).value());
  for (std::string line; std::getline(read, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 20);
  lines[7].resize(lines[7].size() / 2);
  const std::string tenth = R"("id":10)";
  lines[19].replace(lines[19].find(tenth), tenth.size(), R"("id":3)");
  lines.insert(lines.begin() + 10, "\x01garbage");
  std::string damaged;
  for (const std::string& line : lines) damaged += line + "\n";
  folder.Write("data/accounts.journal", damaged);

  testing::internal::CaptureStderr();
  Start();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("accounts.journal: lines 8, 11, 21 could not be read"));
  EXPECT_EQ(Ovanta::Server::ReadIfPresent(folder.Path() / "data/accounts.journal.damaged"),
            damaged);
  for (int i = 1; i <= 10; ++i) {
    const auto back = Connect().Login(fmt::format("device {}", i));
    EXPECT_FALSE(back.is_new()) << i;
    EXPECT_EQ(back.client_id(), i);
    EXPECT_EQ(back.account_name(), i == 4 || i == 10 ? "" : fmt::format("Fish {}", i));
  }
  // The last damaged line may have made account 11, whose id is kept, also over the next start.
  Start();
  const auto fresh = Connect().Login("newcomer");
  EXPECT_TRUE(fresh.is_new());
  EXPECT_EQ(fresh.client_id(), 12);
}

TEST_F(Lobby, RemovesStagedCopiesAndNumbersTheDamagedOnes) {
  folder.Write("data/accounts.json.damaged", "first");
  folder.Write("data/accounts.json", "second");
  Start();
  EXPECT_EQ(Ovanta::Server::ReadIfPresent(folder.Path() / "data/accounts.json.damaged"), "first");
  EXPECT_EQ(Ovanta::Server::ReadIfPresent(folder.Path() / "data/accounts.json.damaged.2"),
            "second");
}

TEST_F(Lobby, RemovesOnlyItsOwnStagedCopiesAndNoneThatAnOperatorMade) {
  Start();
  LogIn("ann");
  // What a crash in the middle of writing the accounts leaves, by the name that it is written as.
  const std::string staged = ".accounts.json.unfinished-Ab3dE9";
  folder.Write("data/" + staged, "[]");
  const std::vector<std::string> copies = {"accounts.json.backup",
                                           "accounts.json.before",
                                           "accounts.json.2024q1",
                                           "accounts.json.Ab3dE9",
                                           ".accounts.json.unfinished-Ab3dE",
                                           "accounts.json.unfinished-Ab3dE9"};
  for (const std::string& copy : copies) folder.Write("data/" + copy, "[]");
  Start();
  EXPECT_FALSE(fs::exists(folder.Path() / "data" / staged));
  for (const std::string& copy : copies) {
    EXPECT_EQ(Ovanta::Server::ReadIfPresent(folder.Path() / "data" / copy), "[]") << copy;
  }
  EXPECT_EQ(Connect().Login("ann").client_id(), 1);
}

TEST_F(Lobby, AConnectionLogsInAsOneAccount) {
  Start();
  auto& client = LogIn("ann");
  Wire::LoginReq other;
  other.set_account_id("eve");
  EXPECT_EQ(client.ErrorOf(1001, other), 1001);
  EXPECT_EQ(client.Login("ann").client_id(), 1);
  EXPECT_TRUE(Connect().Login("eve").is_new());
  EXPECT_EQ(Connect().Login("eve").client_id(), 2);
}

TEST_F(Lobby, OneAddressCannotTakeEveryAccountAlone) {
  Start();
  const auto login = [](const std::string& key) {
    Wire::LoginReq request;
    request.set_account_id(key);
    return request;
  };
  // A script that makes account after account from one address.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(Connect().Login(fmt::format("device {}", i)).is_new());
  auto& script = Connect();
  EXPECT_EQ(script.ErrorOf(1001, login("device 30")), 1001);
  // Other addresses still make theirs, and the address's own accounts still log in.
  EXPECT_TRUE(Connect("127.0.0.2").Login("device 30").is_new());
  EXPECT_FALSE(Connect().Login("device 0").is_new());
  steadyNow += std::chrono::seconds(59);
  EXPECT_EQ(script.ErrorOf(1001, login("device 31")), 1001);
  steadyNow += std::chrono::seconds(2);
  EXPECT_EQ(script.ErrorOf(1001, login("device 31")), 0);
}

TEST_F(Lobby, StoresOnlyNamesThatShowWhole) {
  Start();
  auto& client = LogIn("ann");
  client.Ask<Wire::NameChangeResp>(1014, Rename(client, "Ann"));
  for (const auto& [name, isShowable] : Testing::kNameCases) {
    EXPECT_EQ(client.ErrorOf(1014, Rename(client, name)), isShowable ? 0 : 1102) << name;
  }
  EXPECT_EQ(client.ErrorOf(1014, Rename(client, std::string(97, 'a'))), 1102);
  // Not UTF-8: a stray byte, a sequence cut short, a surrogate and a long form of "/".
  for (const std::string& name : {"\xff"s, "Ann\xe4\xb8"s, "\xed\xa0\x80"s, "\xc0\xaf"s}) {
    const std::string body = "\x08\x01\x12"s + static_cast<char>(name.size()) + name;
    EXPECT_EQ(client.Exchange(1014, Packed<Wire::NameChangeReq>(body)).err_code(), 1102) << name;
  }
  EXPECT_EQ(client.Exchange(1014, Packed<Wire::NameChangeReq>("\x08\x01\x12\x05Ann")).err_code(),
            20);
  EXPECT_EQ(client.Ask<Wire::NameChangeResp>(1014, Rename(client, "🐟 fish")).account_name(),
            "🐟 fish");
  EXPECT_EQ(client.Ask<Wire::AccountInfoGetResp>(1015, client.Mine<Wire::AccountInfoGetReq>())
                .account_name(),
            "🐟 fish");
}

TEST_F(Lobby, APeerCannotFillTheLogWithTheLibrarysMessages) {
  Ovanta::Server::Log::CatchLibraryMessages();
  Start();
  auto& client = LogIn("ann");
  // A name that is not UTF-8, which the library reports as it parses the request.
  Wire::Request request;
  *request.mutable_body() = Packed<Wire::NameChangeReq>(std::string("\x08\x01\x12\x01\xff", 5));
  const std::string frame = ProtocolClient::Frame(1014, request.SerializeAsString());
  // The log is paced by a clock that stands still until the test moves it on.
  auto now = std::chrono::steady_clock::now();
  Ovanta::Server::Log::SetClock([&now] { return now; });
  const struct SystemClockAgain {
    ~SystemClockAgain() { Ovanta::Server::Log::SetClock(nullptr); }
  } systemClockAgain;

  testing::internal::CaptureStderr();
  for (int i = 0; i < 100; ++i) client.SendBytes(frame);
  PumpUntil([&] { return client.answers == 101; });
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("invalid UTF-8"));
  EXPECT_EQ(std::ranges::count(log, '\n'), 10);

  now += std::chrono::seconds(6);
  testing::internal::CaptureStderr();
  client.SendBytes(frame);
  client.SendBytes(frame);
  PumpUntil([&] { return client.answers == 103; });
  log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("(90 lines before this were left out)"));
  EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}

TEST_F(Lobby, ClosesAConnectionTenSecondsAfterItOpenedOrLastAskedBeforeItsLogin) {
  Start();
  auto& idle = Connect();
  auto& asking = Connect();
  auto& refused = Connect();
  auto& player = LogIn("player");
  const Wire::LoginReq empty;
  const auto isOpen = [&](ProtocolClient& client) {
    Flush(player);
    client.Read();
    return !client.isClosed;
  };
  // Each request, a refused login too, gives another ten seconds: over a slow link, each of those
  // that lead to the login takes seconds. The idle one's answers to pings do not.
  Step(9 * 30);
  Flush(asking);
  EXPECT_EQ(refused.ErrorOf(1001, empty), 1001);
  Step(30);
  PumpUntil([&] { return idle.isClosed; });
  Step(8 * 30);
  EXPECT_EQ(asking.ErrorOf(1004, Wire::ClientConfigGetReq()), 0);
  EXPECT_EQ(refused.ErrorOf(1001, empty), 1001);
  Step(9 * 30);
  EXPECT_TRUE(isOpen(asking));
  EXPECT_TRUE(isOpen(refused));
  Step(30);
  PumpUntil([&] { return asking.isClosed && refused.isClosed; });
  EXPECT_TRUE(isOpen(player));
}

TEST_F(Lobby, RefusesRequestsInAnotherNameOrAboutAnotherSeason) {
  Start();
  auto& ann = LogIn("ann");
  auto& eve = LogIn("eve");
  EXPECT_EQ(eve.ErrorOf(1002, eve.Mine<Wire::JoinReq>()), 1006);
  EXPECT_EQ(eve.ErrorOf(1006, eve.UploadRequest(Grazer())), 1006);
  ann.Join(ann.JoinRequest(Grazer()));
  eve.Join(eve.JoinRequest(Hunter(), 2));

  EXPECT_EQ(eve.ErrorOf(1002, ann.Mine<Wire::JoinReq>()), 1001);
  EXPECT_EQ(eve.ErrorOf(1003, ann.Mine<Wire::ViewReq>()), 1001);
  EXPECT_EQ(eve.ErrorOf(1006, ann.UploadRequest(Grazer())), 1001);
  EXPECT_EQ(eve.ErrorOf(1009, ann.Mine<Wire::RankGetReq>()), 1001);
  EXPECT_EQ(eve.ErrorOf(1010, ann.Mine<Wire::SummaryGetReq>()), 1001);
  EXPECT_EQ(eve.ErrorOf(1011, ann.Mine<Wire::SummaryEndReq>()), 1001);
  EXPECT_EQ(eve.ErrorOf(1014, Rename(ann, "Eve")), 1001);
  EXPECT_EQ(eve.ErrorOf(1015, ann.Mine<Wire::AccountInfoGetReq>()), 1001);
  EXPECT_EQ(eve.ErrorOf(1007, ann.Mine<Wire::BodyGetReq>()), 1006);
  EXPECT_EQ(ann.Ask<Wire::ViewResp>(1003, ann.Mine<Wire::ViewReq>()).season_id(), ann.season);

  auto stranger = ann.Mine<Wire::MemberGetReq>();
  stranger.set_client_id(eve.id);
  EXPECT_EQ(ann.ErrorOf(1008, stranger), 1006);
  auto body = ann.Mine<Wire::BodyGetReq>();
  for (const int index : {-1, 1}) {
    body.set_body_index(index);
    EXPECT_EQ(ann.ErrorOf(1007, body), 1004);
  }
  EXPECT_GT(ann.ErrorOf(1002, ann.JoinRequest(Grazer())), 0);
  ann.season = 99;
  EXPECT_EQ(ann.ErrorOf(1005, ann.Mine<Wire::SeasonInfoReq>()), 1003);
}

TEST_F(Lobby, RefusesBodiesThatTheDnaDoesNotBuy) {
  Start();
  auto& joiner = LogIn("joiner");
  auto& member = LogIn("member");
  member.Join(member.JoinRequest(Design({"zui1"}, 8)));

  const std::pair<const char*, std::string> bodies[] = {
      {"over budget", Design({"zui1"}, 9)},
      {"unknown part", Design({"zui1", "wing"})},
      {"locked part", Design({"zui1", "penzui"})},
      {"refund by a negative size", Design({"zui2", "zui2", "zui2", "zui2"}, -5)},
      {"cost that overflows", Design({}, 143165577)},
      {"not JSON", "{"},
      {"nested absurdly", std::string(50'000, '[')},
  };
  for (const auto& [fault, body] : bodies) {
    EXPECT_EQ(joiner.ErrorOf(1002, joiner.JoinRequest(body)), 1101) << fault;
    EXPECT_EQ(member.ErrorOf(1006, member.UploadRequest(body)), 1101) << fault;
  }
  for (const auto& [mode, level] : {std::pair(0, 1), {3, 1}, {1, 2}, {2, 0}, {2, 4}}) {
    EXPECT_EQ(joiner.ErrorOf(1002, joiner.JoinRequest(Grazer(), mode, level)), 1102);
  }
  EXPECT_THAT(member.Info().member_ids(), testing::ElementsAre(member.id));
}

TEST_F(Lobby, ABadFrameClosesThatConnectionOnly) {
  Start();
  auto& bystander = LogIn("bystander");
  for (const std::string& bytes :
       {"\x01\x00\x00\x00\xe9"s, "\xff\xff\xff\xff"s, "\x01\x90\x01\x00"s,
        ProtocolClient::Frame(1001, "\xff\xff"), ProtocolClient::Frame(4001, "\xff\xff"),
        ProtocolClient::Frame(1016, ""), ProtocolClient::Frame(3001, "")}) {
    auto& client = Connect();
    client.SendBytes(bytes);
    PumpUntil([&] { return client.isClosed; });
    EXPECT_EQ(bystander.ErrorOf(1015, bystander.Mine<Wire::AccountInfoGetReq>()), 0);
  }
}

TEST_F(Lobby, ReadsFramesHoweverTheyAreSplit) {
  Start();
  auto& client = Connect();
  const std::string ping = ProtocolClient::Frame(5001, "\x01");
  for (const char byte : ping) {
    client.SendBytes({byte});
    Pump();
  }
  client.SendBytes(ping + ping);
  Flush(client);
  EXPECT_EQ(client.pongs, 4);
}

/// However few frames an overloaded server steps, its sockets keep their seconds.
TEST_F(Lobby, CountsTheSocketsTimeInSecondsNotFrames) {
  Start();
  auto& idle = Connect();
  auto& quiet = LogIn("quiet");
  quiet.isReading = false;
  steadyNow += std::chrono::seconds(10);
  Step(1);
  PumpUntil([&] { return idle.isClosed; });
  EXPECT_FALSE(quiet.isClosed);
  steadyNow += std::chrono::seconds(20);
  Step(1);
  quiet.isReading = true;
  PumpUntil([&] { return quiet.isClosed; });
}

TEST_F(Lobby, PingsTheQuietAndDropsThoseWhoNeverAnswer) {
  Start();
  auto& alive = LogIn("alive");
  auto& gone = LogIn("gone");
  gone.isReading = false;
  Step(31 * 30);
  Flush(alive);
  EXPECT_GE(alive.pings, 5);
  gone.isReading = true;
  PumpUntil([&] { return gone.isClosed; });
}

TEST_F(Lobby, DropsAClientThatStopsReading) {
  Start();
  auto& client = Connect();
  Wire::Request request;
  request.mutable_body()->PackFrom(Wire::ClientConfigGetReq());
  // The answers come to some 40 MB, far more than the sockets hold. No frame passes, so it is not
  // the heartbeat that ends this.
  client.isReading = false;
  for (int i = 0; i < 8000; ++i) {
    client.SendBytes(ProtocolClient::Frame(1004, request.SerializeAsString()));
    Pump();
  }
  client.isReading = true;
  PumpUntil([&] { return client.isClosed; });
  Flush(Connect());
}

}  // namespace
}  // namespace Testing
