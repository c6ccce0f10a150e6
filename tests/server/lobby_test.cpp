/*
 * Drives a started server through client connections and checks what a player meets before and
 * around a match: login, names, joining, requests made for someone else, broken frames and
 * timeouts. Clients send requests by message number, and ErrorOf gives the code that comes back,
 * with 0 for a request that was accepted. Time moves only as a test asks, either through Step,
 * where 30 frames make a second, or by adding to steadyNow, which lets seconds pass without
 * frames.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/log.h"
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
  // Built by hand because PackFrom could only hold what the library serialises. The type URL has
  // the usual form, so the server takes the body for a Message and meets the bad bytes only when
  // it parses them.
  google::protobuf::Any body;
  body.set_type_url("type.googleapis.com/" + Message::descriptor()->full_name());
  body.set_value(bytes);
  return body;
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
  // Modes count from 1 but the list from 0, so mode 1 is at configs(0). The ASSERT on the size
  // ends the test before an index could run past the list.
  for (const int mode : {1, 2}) {
    const auto& config = settings.configs(mode - 1);
    EXPECT_EQ(config.mode(), mode);
    EXPECT_EQ(Ovanta::Config::SeasonSetting::FromJson(config.season_setting()).roundTime, 42);
    EXPECT_EQ(Ovanta::Config::GameConfig::FromJson(config.game_config()).attaches.attaches.size(),
              9);
  }

  // 1001 is both the number of the login request and the error for a connection without a valid
  // login. The last check sends a JoinReq under the login's number, and that mismatch of type
  // gives 20 instead.
  EXPECT_EQ(client.ErrorOf(1002, client.JoinRequest(Grazer())), 1001);
  EXPECT_EQ(client.ErrorOf(1005, Wire::SeasonInfoReq()), 1001);
  EXPECT_EQ(client.ErrorOf(1015, Wire::AccountInfoGetReq()), 1001);
  EXPECT_EQ(client.ErrorOf(1001, Wire::LoginReq()), 1001);
  EXPECT_EQ(client.ErrorOf(1001, Wire::JoinReq()), 20);
}

TEST_F(Lobby, AConnectionLogsInAsOneAccount) {
  Start();
  auto& client = LogIn("ann");
  // A connection keeps its first account: another name is refused, while the same name again gives
  // the same id. The refused try leaves no account behind, as eve is still new on the next
  // connection and gets id 2, right after ann's 1.
  EXPECT_EQ(client.ErrorOf(1001, Login("eve")), 1001);
  EXPECT_EQ(client.Login("ann").client_id(), 1);
  EXPECT_TRUE(Connect().Login("eve").is_new());
  EXPECT_EQ(Connect().Login("eve").client_id(), 2);
}

TEST_F(Lobby, OneAddressCannotTakeEveryAccountAlone) {
  Start();
  // A script that makes account after account from one address.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(Connect().Login(fmt::format("device {}", i)).is_new());
  auto& script = Connect();
  EXPECT_EQ(script.ErrorOf(1001, Login("device 30")), 1001);
  // Other addresses still make theirs, and the address's own accounts still log in.
  EXPECT_TRUE(Connect("127.0.0.2").Login("device 30").is_new());
  // From here on the new name must be "device 31". "device 30" now exists through the other
  // address, so logging in with it would no longer test the making of an account.
  EXPECT_FALSE(Connect().Login("device 0").is_new());
  // The limit is tried on both sides of a minute: refused after 59 seconds, accepted after 59 + 2
  // = 61.
  steadyNow += std::chrono::seconds(59);
  EXPECT_EQ(script.ErrorOf(1001, Login("device 31")), 1001);
  steadyNow += std::chrono::seconds(2);
  EXPECT_EQ(script.ErrorOf(1001, Login("device 31")), 0);
}

TEST_F(Lobby, StoresOnlyNamesThatShowWhole) {
  Start();
  auto& client = LogIn("ann");
  client.Ask<Wire::NameChangeResp>(1014, Rename(client, "Ann"));
  for (const auto& [name, isShowable] : Testing::kNameCases) {
    EXPECT_EQ(client.ErrorOf(1014, Rename(client, name)), isShowable ? 0 : 1102) << name;
  }
  // Plain letters would show, so it is the length that gets this name refused.
  EXPECT_EQ(client.ErrorOf(1014, Rename(client, std::string(97, 'a'))), 1102);
  // Not UTF-8: a stray byte, a sequence cut short, a surrogate and a long form of "/".
  for (const std::string& name : {"\xff"s, "Ann\xe4\xb8"s, "\xed\xa0\x80"s, "\xc0\xaf"s}) {
    // A NameChangeReq in wire form: field 1 holds ann's id, 1, then comes the tag of field 2, its
    // length and the name. One byte is enough for the length as these names are far shorter than
    // 128 bytes.
    const std::string body = "\x08\x01\x12"s + static_cast<char>(name.size()) + name;
    EXPECT_EQ(client.Exchange(1014, Packed<Wire::NameChangeReq>(body)).err_code(), 1102) << name;
  }
  // The length promises more bytes than follow, so the request cannot be parsed at all and gets
  // 20, not the 1102 of a bad name.
  EXPECT_EQ(client.Exchange(1014, Packed<Wire::NameChangeReq>("\x08\x01\x12\x05Ann")).err_code(),
            20);
  EXPECT_EQ(client.Ask<Wire::NameChangeResp>(1014, Rename(client, "🐟 fish")).account_name(),
            "🐟 fish");
  // Asked for separately, to show that the name was stored and not merely echoed in the answer to
  // the change.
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
  // The log's clock refers to the local variable now. This guard is declared after it and so
  // destroyed before it, which takes the clock away while the variable still exists, also when the
  // test ends early.
  const struct SystemClockAgain {
    ~SystemClockAgain() { Ovanta::Server::Log::SetClock(nullptr); }
  } systemClockAgain;

  testing::internal::CaptureStderr();
  for (int i = 0; i < 100; ++i) client.SendBytes(frame);
  // The login's answer counts too: 1 + 100 = 101.
  PumpUntil([&] { return client.answers == 101; });
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("invalid UTF-8"));
  // With the clock standing still, 10 of the 100 lines are written and 90 are held back.
  EXPECT_EQ(std::ranges::count(log, '\n'), 10);

  // Six seconds earn one line, not a fresh ten. Of the two frames sent next only one is logged,
  // and it carries the tally of 100 - 10 = 90.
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
  // The flush goes through the player because a flush sends a ping of its own, which would give
  // the connection under test another ten seconds.
  const auto isOpen = [&](ProtocolClient& client) {
    Flush(player);
    client.Read();
    return !client.isClosed;
  };
  // Each request, a refused login too, gives another ten seconds: over a slow link, each of those
  // that lead to the login takes seconds. The idle one's answers to pings do not.
  Step(9 * 30);
  // This ping at second 9 carries asking past second 10, when idle is closed, and on to its
  // request at second 18. Both remaining connections last ask at 18, so they are open at 27 and
  // closed at 28.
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
  // Neither has joined yet, so even requests in their own name fail, with 1006.
  EXPECT_EQ(eve.ErrorOf(1002, eve.Mine<Wire::JoinReq>()), 1006);
  EXPECT_EQ(eve.ErrorOf(1006, eve.UploadRequest(Grazer())), 1006);
  ann.Join(ann.JoinRequest(Grazer()));
  eve.Join(eve.JoinRequest(Hunter(), 2));

  // Requests that carry ann's id on eve's connection fail with 1001. Asking for ann's body,
  // further down, gives 1006 instead: there the id may be another player's, and what counts is
  // that eve is not in ann's season.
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
  // Ann has a single body, at index 0, so these are the nearest wrong indexes on either side.
  for (const int index : {-1, 1}) {
    body.set_body_index(index);
    EXPECT_EQ(ann.ErrorOf(1007, body), 1004);
  }
  EXPECT_GT(ann.ErrorOf(1002, ann.JoinRequest(Grazer())), 0);
  // Mine fills in the client's season, so this makes a request about a season that does not exist.
  // It comes last because ann's later requests would carry the wrong season too.
  ann.season = 99;
  EXPECT_EQ(ann.ErrorOf(1005, ann.Mine<Wire::SeasonInfoReq>()), 1003);
}

TEST_F(Lobby, RefusesBodiesThatTheDnaDoesNotBuy) {
  Start();
  auto& joiner = LogIn("joiner");
  auto& member = LogIn("member");
  // Size 8 is accepted here and size 9 is refused below, which pins the budget's edge between
  // them.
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
  // Each body is tried both ways in, by joining and by an upload from a member, so neither path
  // can skip the check.
  for (const auto& [fault, body] : bodies) {
    EXPECT_EQ(joiner.ErrorOf(1002, joiner.JoinRequest(body)), 1101) << fault;
    EXPECT_EQ(member.ErrorOf(1006, member.UploadRequest(body)), 1101) << fault;
  }
  // The body is one that can be afforded, so 1102 comes from the mode or level: modes 0 and 3 are
  // out of range, mode 1 refuses level 2, and mode 2 refuses levels 0 and 4.
  for (const auto& [mode, level] : {std::pair(0, 1), {3, 1}, {1, 2}, {2, 0}, {2, 4}}) {
    EXPECT_EQ(joiner.ErrorOf(1002, joiner.JoinRequest(Grazer(), mode, level)), 1102);
  }
  // None of the refused joins may leave the joiner in the season.
  EXPECT_THAT(member.Info().member_ids(), testing::ElementsAre(member.id));
}

TEST_F(Lobby, ABadFrameClosesThatConnectionOnly) {
  Start();
  auto& bystander = LogIn("bystander");
  for (const std::string& bytes :
       {"\x01\x00\x00\x00\xe9"s, "\xff\xff\xff\xff"s, "\x01\x90\x01\x00"s,
        ProtocolClient::Frame(1001, "\xff\xff"), ProtocolClient::Frame(4001, "\xff\xff"),
        ProtocolClient::Frame(1016, ""), ProtocolClient::Frame(3001, "")}) {
    // Every case needs a new connection, since the one before has been closed.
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
  // Pumping after each byte makes the server keep a partial frame between reads.
  for (const char byte : ping) {
    client.SendBytes({byte});
    Pump();
  }
  client.SendBytes(ping + ping);
  Flush(client);
  // One ping came in pieces, two came in a single send, and Flush adds its own: 1 + 2 + 1 = 4.
  EXPECT_EQ(client.pongs, 4);
}

/// However few frames an overloaded server steps, its sockets keep their seconds.
TEST_F(Lobby, CountsTheSocketsTimeInSecondsNotFrames) {
  Start();
  auto& idle = Connect();
  auto& quiet = LogIn("quiet");
  quiet.isReading = false;
  steadyNow += std::chrono::seconds(10);
  // A single frame after ten seconds is enough to close idle. The quiet client, which is logged
  // in, outlasts that and goes after 10 + 20 = 30 seconds of silence.
  Step(1);
  PumpUntil([&] { return idle.isClosed; });
  EXPECT_FALSE(quiet.isClosed);
  steadyNow += std::chrono::seconds(20);
  Step(1);
  // A client learns that it was closed by reading, so reading must resume before the wait.
  quiet.isReading = true;
  PumpUntil([&] { return quiet.isClosed; });
}

TEST_F(Lobby, PingsTheQuietAndDropsThoseWhoNeverAnswer) {
  Start();
  auto& alive = LogIn("alive");
  auto& gone = LogIn("gone");
  gone.isReading = false;
  // One second more than the 30 after which a silent client is dropped.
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
    // Pumping inside the loop lets the server answer as the requests arrive, so that its unsent
    // answers pile up, at about 5 KB each.
    Pump();
  }
  client.isReading = true;
  PumpUntil([&] { return client.isClosed; });
  // The server must still serve a new connection afterwards.
  Flush(Connect());
}

}  // namespace
}  // namespace Testing
