#include <chrono>
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/lobby/old_accounts.h"
#include "server/log.h"
#include "server/storage.h"
#include "server/store/database.h"
#include "server/store/folder_lock.h"
#include "tests/server/designs.h"
#include "tests/server/server_test.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Ovanta::Server::Database;
using Ovanta::Server::ReadIfPresent;

/// Each test has the log's whole burst to itself, so that every line it looks for is written.
class Accounts : public ServerTest {
 protected:
  void SetUp() override {
    Ovanta::Server::Log::SetClock([this] { return steadyNow; });
  }
  void TearDown() override { Ovanta::Server::Log::SetClock(nullptr); }

  /// A lobby on the test's folder, whose frames the test steps and commits itself.
  Ovanta::Server::Lobby LocalLobby(const std::string& season, const std::string& game = "{}") {
    folder.Write("config/season.json", season);
    folder.Write("config/game.json", game);
    return Ovanta::Server::Lobby({.dataFolder = folder.Path() / "data",
                                  .configFolder = folder.Path() / "config",
                                  .clock = [this] { return now; },
                                  .steadyClock = [this] { return steadyNow; },
                                  .mostAccounts = mostAccounts});
  }
};

constexpr double kDay = 24 * 60 * 60;

/// The accounts' file as servers wrote it before the database: an account on lines of its own.
std::string OldFile(int count) {
  std::string text = "[";
  for (int i = 1; i <= count; ++i) {
    text += fmt::format(
        "{}\n  {{\n    \"key\": \"device {}\",\n    \"name\": \"Fish {}\",\n    \"score\": {}\n  "
        "}}",
        i == 1 ? "" : ",", i, i, 10 * i);
  }
  return text + "\n]\n";
}

/// A line of their journal: the whole account after a change.
std::string OldLine(int id, const std::string& key, const std::string& name) {
  return fmt::format(R"({{"id":{},"account":{{"key":"{}","name":"{}","score":0}}}})", id, key,
                     name) +
         "\n";
}

/// The names and sizes of the files in a folder, and when each was last written.
std::vector<std::tuple<std::string, std::uintmax_t, fs::file_time_type>> Files(
    const fs::path& folder) {
  std::vector<std::tuple<std::string, std::uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files.emplace_back(entry.path().filename(), entry.file_size(), entry.last_write_time());
  }
  std::ranges::sort(files);
  return files;
}

TEST_F(Accounts, SurviveARestartInAFileOnlyTheOwnerReads) {
  Start(R"({"roundTime": 3, "waitGamerJoinSecs": 0, "waitGameBeginSecs": 0, "maxTeam": 1})");
  LogIn("first");
  auto& client = Connect();
  const auto fresh = client.Login("second");
  EXPECT_TRUE(fresh.is_new());
  EXPECT_EQ(fresh.account_name(), "");
  EXPECT_EQ(client.Ask<Wire::NameChangeResp>(1014, Rename(client, "小鱼")).account_name(), "小鱼");
  EXPECT_EQ(client.Join(client.JoinRequest(Grazer())).member().species_name(), "小鱼");
  Step(100);
  for (const char* file : {"accounts.db", "accounts.db-wal", "lock"}) {
    EXPECT_EQ(fs::status(folder.Path() / "data" / file).permissions(), fs::perms(0600)) << file;
  }

  Start();
  const auto back = Connect().Login("second");
  EXPECT_FALSE(back.is_new());
  EXPECT_EQ(back.client_id(), fresh.client_id());
  EXPECT_EQ(back.account_name(), "小鱼");
  EXPECT_EQ(back.score(), 100);
}

TEST_F(Accounts, OneServerHoldsAFolderAndASecondTouchesNothing) {
  Start();
  LogIn("ann");
  const fs::path data = folder.Path() / "data";
  const auto before = Files(data);
  try {
    Ovanta::Server::Accounts second(data);
    ADD_FAILURE() << "A second server took the folder";
  } catch (const Ovanta::Server::FolderTaken& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr(data.string()));
  }
  EXPECT_EQ(Files(data), before);
  // Another folder is another server's.
  const Ovanta::Server::Accounts other(folder.Path() / "other");
  EXPECT_EQ(Connect().Login("ann").client_id(), 1);
  EXPECT_TRUE(Connect().Login("bob").is_new());
}

TEST_F(Accounts, StoresTheKeysAsDigestsAlone) {
  Start();
  auto& client = LogIn("secret-device-key");
  client.Ask<Wire::NameChangeResp>(1014, Rename(client, "Ann"));
  for (const auto& entry : fs::directory_iterator(folder.Path() / "data")) {
    EXPECT_THAT(ReadIfPresent(entry.path()).value(),
                testing::Not(testing::HasSubstr("secret-device-key")))
        << entry.path();
  }
  Database database(folder.Path() / "data/accounts.db");
  auto row = database.Prepare("SELECT hex(key), name FROM accounts");
  ASSERT_TRUE(row.Step());
  EXPECT_EQ(row.Text(0), "C5B7EF29B71DCC8AD50FE61AAB42D5C9B94A7EE7159C07961AFE2A015DD7961F");
  EXPECT_EQ(row.Text(1), "Ann");
}

TEST_F(Accounts, ADamagedDatabaseStopsTheStartAndIsLeftAsItIs) {
  Start();
  for (int i = 0; i < 20; ++i) LogIn(fmt::format("device {}", i));
  Stop();
  const fs::path file = folder.Path() / "data/accounts.db";
  std::string pages = ReadIfPresent(file).value();
  ASSERT_EQ(pages.size() % 4096, 0);
  ASSERT_GE(pages.size(), 2 * 4096);
  // What a disk or a copy could do to it: the second page torn, or the whole file another's.
  const std::string torn = pages.replace(4096, 64, 64, '\x5A');
  for (const std::string& content : {torn, std::string(8192, 'x')}) {
    folder.Write("data/accounts.db", content);
    fs::remove(folder.Path() / "data/accounts.db-wal");
    try {
      Start();
      ADD_FAILURE() << "A damaged database was taken";
    } catch (const Ovanta::Server::DamagedDatabase& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(file.string() + " is damaged"));
    }
    EXPECT_EQ(ReadIfPresent(file), content);
  }
}

TEST_F(Accounts, OwnUpToAChangeThatCannotBeStored) {
  Start();
  auto& client = LogIn("ann");
  auto& newcomer = Connect();
  {
    // Another writer holds the database, as a disk that fails would refuse the change.
    Database other(folder.Path() / "data/accounts.db");
    other.Execute("BEGIN IMMEDIATE; UPDATE accounts SET score = 5");
    testing::internal::CaptureStderr();
    EXPECT_EQ(client.ErrorOf(1014, Rename(client, "Ann")), 1103);
    EXPECT_EQ(newcomer.ErrorOf(1001, Login("cat")), 1103);
    EXPECT_EQ(newcomer.ErrorOf(1015, Wire::AccountInfoGetReq()), 1001);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("were lost"));
  }
  EXPECT_EQ(client.Login("ann").account_name(), "");
  EXPECT_EQ(client.Ask<Wire::NameChangeResp>(1014, Rename(client, "Ann")).account_name(), "Ann");
  EXPECT_TRUE(newcomer.Login("cat").is_new());
  EXPECT_EQ(newcomer.id, 2);
}

/// A connection that keeps what it is sent, so that a test can make requests arrive in one frame.
class Peer : public Ovanta::Server::IPeer {
 public:
  void Send(Ovanta::Server::Frame frame) override {
    if (!isClosed) frames.push_back(*frame);
  }
  void Close() override { isClosed = true; }
  const std::string& Address() const override { return _address; }

  void Ask(Ovanta::Server::Lobby& lobby, int command, const google::protobuf::Message& request) {
    Wire::Request envelope;
    envelope.mutable_body()->PackFrom(request);
    lobby.Receive(*this, static_cast<Ovanta::Server::Command>(command),
                  envelope.SerializeAsString());
  }
  /// The answers sent since the last call.
  std::vector<Wire::Response> Answers() {
    constexpr std::size_t kHeader = 6;
    std::vector<Wire::Response> answers;
    for (const std::string& frame : std::exchange(frames, {})) {
      // Pushes are numbered from 3001.
      if (Ovanta::Server::ReadLittleEndian(std::string_view(frame).substr(4, 2)) > 3000) continue;
      EXPECT_TRUE(answers.emplace_back().ParseFromString(frame.substr(kHeader)));
    }
    return answers;
  }

  std::vector<std::string> frames;
  bool isClosed = false;

 private:
  std::string _address = "127.0.0.1";
};

/// A change that the disk refuses, as one that fails would: renaming an account "Fail".
void RefuseTheNameFail(const fs::path& data) {
  Database(data / "accounts.db")
      .Execute(
          "CREATE TRIGGER failing BEFORE UPDATE OF name ON accounts WHEN NEW.name = 'Fail' "
          "BEGIN SELECT RAISE(ABORT, 'the disk failed'); END");
}

/// Ann, eve and bob, logged in as 1 to 3 and stored, on a disk that from then on refuses the name
/// "Fail".
void LogInThreeOnAFailingDisk(Ovanta::Server::Lobby& lobby, const fs::path& data, Peer& ann,
                              Peer& eve, Peer& bob) {
  ann.Ask(lobby, 1001, Login("ann"));
  eve.Ask(lobby, 1001, Login("eve"));
  bob.Ask(lobby, 1001, Login("bob"));
  lobby.Commit();
  for (Peer* peer : {&ann, &eve, &bob}) ASSERT_EQ(peer->Answers().at(0).err_code(), 0);
  RefuseTheNameFail(data);
}

Wire::JoinReq GrazerJoin(int clientId) {
  Wire::JoinReq join;
  join.set_client_id(clientId);
  join.set_season_mode(1);
  join.set_mode_level(1);
  join.mutable_body()->set_type(1);
  join.mutable_body()->set_structure(Grazer());
  return join;
}

TEST_F(Accounts, TellNothingOfAFrameWhoseChangesCannotBeStored) {
  auto lobby = LocalLobby(R"({"waitGamerJoinSecs": 0, "waitGameBeginSecs": 0, "maxTeam": 1})");
  Peer ann;
  Peer eve;
  Peer watcher;
  Peer cat;
  Peer again;
  ann.Ask(lobby, 1001, Login("ann"));
  eve.Ask(lobby, 1001, Login("eve"));
  watcher.Ask(lobby, 1001, Login("watcher"));
  lobby.Commit();
  watcher.Ask(lobby, 1002, GrazerJoin(3));
  Wire::AnySyncSwitchReq stream;
  stream.set_type(3001);
  stream.set_open(true);
  watcher.Ask(lobby, 1012, stream);
  lobby.Commit();
  for (Peer* peer : {&ann, &eve, &watcher}) {
    for (const auto& answer : peer->Answers()) ASSERT_EQ(answer.err_code(), 0);
  }
  for (int frame = 0; frame < 300 && watcher.frames.empty(); ++frame) {
    lobby.Step();
    lobby.Commit();
  }
  ASSERT_FALSE(watcher.frames.empty()) << "The season sends nothing";
  watcher.frames.clear();
  RefuseTheNameFail(folder.Path() / "data");

  // In one frame: a rename, an account made and logged in to again, what the account holds now,
  // a change that cannot be made, and the season's pushes.
  ann.Ask(lobby, 1014, Rename(1, "Ann"));
  cat.Ask(lobby, 1001, Login("cat"));
  again.Ask(lobby, 1001, Login("cat"));
  Wire::AccountInfoGetReq info;
  info.set_client_id(1);
  ann.Ask(lobby, 1015, info);
  eve.Ask(lobby, 1014, Rename(2, "Fail"));
  lobby.Step();
  testing::internal::CaptureStderr();
  lobby.Commit();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("were lost"));
  // The account that its earlier connection was closed for is gone, so the connection stays.
  EXPECT_FALSE(cat.isClosed);
  for (Peer* peer : {&ann, &cat, &again, &eve}) {
    SCOPED_TRACE(peer == &ann ? "ann" : peer == &cat ? "cat" : peer == &again ? "again" : "eve");
    const auto answers = peer->Answers();
    EXPECT_FALSE(answers.empty());
    for (const auto& answer : answers) {
      EXPECT_EQ(answer.err_code(), 1103);
      EXPECT_FALSE(answer.has_body());
    }
  }
  // A push tells of the season alone, and stands.
  EXPECT_FALSE(watcher.isClosed);
  EXPECT_FALSE(watcher.frames.empty());

  // Nothing of the frame was kept, and nobody is logged in to what is gone.
  again.Ask(lobby, 1015, Wire::AccountInfoGetReq());
  ann.Ask(lobby, 1015, info);
  cat.Ask(lobby, 1001, Login("cat"));
  lobby.Commit();
  EXPECT_EQ(again.Answers().at(0).err_code(), 1001);
  Wire::AccountInfoGetResp account;
  ASSERT_TRUE(ann.Answers().at(0).body().UnpackTo(&account));
  EXPECT_EQ(account.account_name(), "");
  Wire::LoginResp made;
  ASSERT_TRUE(cat.Answers().at(0).body().UnpackTo(&made));
  EXPECT_TRUE(made.is_new());
  // The id that the lost account was given is never given again.
  EXPECT_EQ(made.client_id(), 5);
}

/// What a frame whose changes cannot be stored answers with its error is not kept either, and what
/// it keeps is told: a seat and a body are the season's, and stand.
TEST_F(Accounts, AFrameWhoseChangesCannotBeStoredKeepsNothingThatItRefused) {
  auto lobby = LocalLobby(R"({"waitGamerJoinSecs": 60, "maxTeam": 4})");
  Peer ann;
  Peer eve;
  Peer bob;
  Peer again;
  ASSERT_NO_FATAL_FAILURE(LogInThreeOnAFailingDisk(lobby, folder.Path() / "data", ann, eve, bob));
  // Each frame's changes fail: the rename is the last request, and every answer is held for it.
  const auto fail = [&] {
    eve.Ask(lobby, 1014, Rename(2, "Fail"));
    lobby.Step();
    testing::internal::CaptureStderr();
    lobby.Commit();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("were lost"));
    for (const auto& answer : eve.Answers()) EXPECT_EQ(answer.err_code(), 1103);
  };

  // Ann's first seat, and Bob logging in again on another connection.
  Wire::JoinReq join = GrazerJoin(1);
  eve.Ask(lobby, 1014, Rename(2, "Eve"));
  ann.Ask(lobby, 1002, join);
  again.Ask(lobby, 1001, Login("bob"));
  fail();
  auto answers = ann.Answers();
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers[0].err_code(), 0);
  Wire::JoinResp seat;
  ASSERT_TRUE(answers[0].body().UnpackTo(&seat));
  EXPECT_EQ(seat.season_id(), 1);
  EXPECT_EQ(again.Answers().at(0).err_code(), 1103);

  // The login is undone with its answer; the seat stands, and so does a body added to it.
  again.Ask(lobby, 1015, Wire::AccountInfoGetReq());
  Wire::BodyUploadReq upload;
  upload.set_client_id(1);
  upload.mutable_body()->set_type(1);
  upload.mutable_body()->set_structure(Grazer());
  eve.Ask(lobby, 1014, Rename(2, "Eve"));
  ann.Ask(lobby, 1006, upload);
  fail();
  EXPECT_EQ(again.Answers().at(0).err_code(), 1001);
  answers = ann.Answers();
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers[0].err_code(), 0);
  Wire::BodyGetReq body;
  body.set_client_id(1);
  body.set_season_id(1);
  body.set_body_index(1);
  ann.Ask(lobby, 1007, body);
  join.clear_body();
  ann.Ask(lobby, 1002, join);
  lobby.Commit();
  for (const auto& answer : ann.Answers()) EXPECT_EQ(answer.err_code(), 0);
  // The seat's account is marked as having played, with the commit after the one that failed.
  Database database(folder.Path() / "data/accounts.db");
  auto played = database.Prepare("SELECT has_played FROM accounts WHERE id = 1");
  ASSERT_TRUE(played.Step());
  EXPECT_EQ(played.Integer(0), 1);
}

/// A seat taken in a frame whose changes cannot be stored is the stored account's, under its stored
/// name, and there is none for an account or a login that was lost; nor is an id given twice.
TEST_F(Accounts, AFrameWhoseChangesCannotBeStoredSeatsOnlyStoredAccounts) {
  auto lobby = LocalLobby(R"({"waitGamerJoinSecs": 60, "maxTeam": 6})");
  Peer ann;
  Peer eve;
  Peer bob;
  ASSERT_NO_FATAL_FAILURE(LogInThreeOnAFailingDisk(lobby, folder.Path() / "data", ann, eve, bob));

  // Ann renames and joins; cat is made and joins; bob logs in on a new connection and joins.
  Peer cat;
  Peer again;
  ann.Ask(lobby, 1014, Rename(1, "Ann"));
  ann.Ask(lobby, 1002, GrazerJoin(1));
  cat.Ask(lobby, 1001, Login("cat"));
  cat.Ask(lobby, 1002, GrazerJoin(4));
  again.Ask(lobby, 1001, Login("bob"));
  again.Ask(lobby, 1002, GrazerJoin(3));
  eve.Ask(lobby, 1014, Rename(2, "Fail"));
  lobby.Step();
  testing::internal::CaptureStderr();
  lobby.Commit();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("were lost"));
  auto answers = ann.Answers();
  ASSERT_EQ(answers.size(), 2U);
  EXPECT_EQ(answers[0].err_code(), 1103);
  ASSERT_EQ(answers[1].err_code(), 0);
  Wire::JoinResp seat;
  ASSERT_TRUE(answers[1].body().UnpackTo(&seat));
  EXPECT_EQ(seat.member().species_name(), "");
  EXPECT_THAT(seat.joined_client_ids(), testing::ElementsAre(1));
  for (Peer* peer : {&cat, &again}) {
    SCOPED_TRACE(peer == &cat ? "cat" : "again");
    answers = peer->Answers();
    ASSERT_EQ(answers.size(), 2U);
    for (const auto& answer : answers) EXPECT_EQ(answer.err_code(), 1103);
  }

  // Bob takes the seat that was refused; a newcomer gets an id that nobody was told of.
  Peer dog;
  again.Ask(lobby, 1001, Login("bob"));
  again.Ask(lobby, 1002, GrazerJoin(3));
  dog.Ask(lobby, 1001, Login("dog"));
  dog.Ask(lobby, 1002, GrazerJoin(5));
  lobby.Commit();
  answers = dog.Answers();
  ASSERT_EQ(answers.size(), 2U);
  Wire::LoginResp made;
  ASSERT_TRUE(answers[0].body().UnpackTo(&made));
  EXPECT_EQ(made.client_id(), 5);
  ASSERT_EQ(answers[1].err_code(), 0);
  ASSERT_TRUE(answers[1].body().UnpackTo(&seat));
  EXPECT_THAT(seat.joined_client_ids(), testing::ElementsAre(1, 3, 5));
  EXPECT_EQ(again.Answers().at(1).err_code(), 0);
  Wire::RankGetReq ranks;
  ranks.set_client_id(1);
  ranks.set_season_id(1);
  ann.Ask(lobby, 1009, ranks);
  Wire::RankGetResp shown;
  ASSERT_TRUE(ann.Answers().at(0).body().UnpackTo(&shown));
  for (const auto& rank : shown.rank_datas()) EXPECT_NE(rank.species_name(), "Ann");
}

/// While a change waits for its commit, a connection that a new login replaced acts for nobody, and
/// what a connection asks after a join that waits is worked out behind it, in order.
TEST_F(Accounts, AJoinThatWaitsForTheCommitIsTheLastConnectionsAndKeepsItsOrder) {
  mostAccounts = 4;
  auto lobby = LocalLobby(R"({"waitGamerJoinSecs": 60, "maxTeam": 4})");
  Peer ann;
  Peer eve;
  Peer bob;
  ASSERT_NO_FATAL_FAILURE(LogInThreeOnAFailingDisk(lobby, folder.Path() / "data", ann, eve, bob));
  Peer dan;
  dan.Ask(lobby, 1001, Login("dan"));
  lobby.Commit();
  ASSERT_EQ(dan.Answers().at(0).err_code(), 0);
  Wire::AnySyncSwitchReq stream;
  stream.set_type(3001);
  stream.set_open(true);
  Wire::SeasonInfoReq info;
  info.set_season_id(1);
  Wire::AccountInfoGetReq account;
  account.set_client_id(1);
  const auto commit = [&] {
    lobby.Step();
    testing::internal::CaptureStderr();
    lobby.Commit();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::Not(testing::HasSubstr("failed:")));
    eve.Answers();
  };
  const auto errors = [](Peer& peer) {
    std::vector<int> codes;
    for (const auto& answer : peer.Answers()) codes.push_back(answer.err_code());
    return codes;
  };

  // Lost: ann's login on a new connection is undone, so her old one still acts for her.
  Peer again;
  eve.Ask(lobby, 1014, Rename(2, "Eve"));
  again.Ask(lobby, 1001, Login("ann"));
  ann.Ask(lobby, 1015, account);
  eve.Ask(lobby, 1014, Rename(2, "Fail"));
  commit();
  EXPECT_FALSE(ann.isClosed);
  EXPECT_THAT(errors(ann), testing::ElementsAre(1103));
  EXPECT_THAT(errors(again), testing::ElementsAre(1103));
  ann.Ask(lobby, 1015, account);
  EXPECT_THAT(errors(ann), testing::ElementsAre(0));

  // Stored: the old connection asks for a seat after the new login, and is answered as logged in
  // to nothing; bob's requests behind his join see his seat.
  eve.Ask(lobby, 1014, Rename(2, "Eve"));
  again.Ask(lobby, 1001, Login("ann"));
  ann.Ask(lobby, 1002, GrazerJoin(1));
  bob.Ask(lobby, 1002, GrazerJoin(3));
  bob.Ask(lobby, 1012, stream);
  bob.Ask(lobby, 1005, info);
  commit();
  EXPECT_TRUE(ann.isClosed);
  EXPECT_THAT(errors(bob), testing::ElementsAre(0, 0, 0));
  auto answers = again.Answers();
  ASSERT_EQ(answers.size(), 1U);
  Wire::LoginResp login;
  ASSERT_TRUE(answers[0].body().UnpackTo(&login));
  EXPECT_EQ(login.joined_season_id(), 0);
  again.Ask(lobby, 1015, account);
  again.Ask(lobby, 1002, GrazerJoin(1));
  lobby.Commit();
  answers = again.Answers();
  ASSERT_EQ(answers.size(), 2U);
  Wire::AccountInfoGetResp held;
  ASSERT_TRUE(answers[0].body().UnpackTo(&held));
  EXPECT_EQ(held.joined_season_id(), 0);
  EXPECT_EQ(answers[1].err_code(), 0);

  // Dan, who never played, asks for a seat, and a newcomer then takes his account's place.
  now += kDay;
  Peer cat;
  eve.Ask(lobby, 1014, Rename(2, "Eve"));
  dan.Ask(lobby, 1002, GrazerJoin(4));
  cat.Ask(lobby, 1001, Login("cat"));
  commit();
  EXPECT_THAT(errors(dan), testing::ElementsAre(1001));
  EXPECT_TRUE(dan.isClosed);
  EXPECT_THAT(errors(cat), testing::ElementsAre(0));
}

/// A player whose species died out and who joins anew while a change waits is sent nothing of the
/// season that it leaves after the join's answer, though that season pushed to it in the same
/// frame.
TEST_F(Accounts, AJoinThatWaitsForTheCommitEndsThePushesOfTheSeasonLeft) {
  auto lobby = LocalLobby(R"({"waitGamerJoinSecs": 0, "waitGameBeginSecs": 0, "maxTeam": 1})",
                          R"({"consume": {"ibase": 10}, "energy": {"healthRate": 2}})");
  Peer ann;
  Peer eve;
  ann.Ask(lobby, 1001, Login("ann"));
  eve.Ask(lobby, 1001, Login("eve"));
  lobby.Commit();
  Wire::JoinReq doomed = GrazerJoin(1);
  doomed.mutable_body()->set_structure(Mouthless());
  ann.Ask(lobby, 1002, doomed);
  Wire::AnySyncSwitchReq stream;
  stream.set_type(3001);
  stream.set_open(true);
  ann.Ask(lobby, 1012, stream);
  lobby.Commit();
  Wire::MemberGetReq member;
  member.set_client_id(1);
  member.set_season_id(1);
  bool isDead = false;
  for (int frame = 0; frame < 60 * 30 && !isDead; ++frame) {
    lobby.Step();
    lobby.Commit();
    if (frame % 30 != 0) continue;
    ann.frames.clear();
    ann.Ask(lobby, 1008, member);
    Wire::MemberGetResp got;
    ASSERT_TRUE(ann.Answers().at(0).body().UnpackTo(&got));
    isDead = got.member().is_dead();
  }
  ASSERT_TRUE(isDead) << "The mouthless species never died out";
  ann.frames.clear();

  eve.Ask(lobby, 1014, Rename(2, "Eve"));
  ann.Ask(lobby, 1002, GrazerJoin(1));
  lobby.Step();
  lobby.Commit();
  ASSERT_FALSE(ann.frames.empty());
  // Pushes are numbered from 3001, and the join's answer is the last that the connection is sent.
  EXPECT_LT(Ovanta::Server::ReadLittleEndian(std::string_view(ann.frames.back()).substr(4, 2)),
            3000);
  const auto answers = ann.Answers();
  ASSERT_EQ(answers.size(), 1U);
  Wire::JoinResp seat;
  ASSERT_TRUE(answers[0].body().UnpackTo(&seat));
  EXPECT_EQ(seat.season_id(), 2);
}

/// A season that ends while every frame's changes fail awards its players all the same, with the
/// first commit that stores anything, and its pushes reach them.
TEST_F(Accounts, ASeasonThatEndsInFramesWhoseChangesCannotBeStoredStillAwards) {
  auto lobby = LocalLobby(
      R"({"waitGamerJoinSecs": 0, "waitGameBeginSecs": 0, "maxTeam": 1, "roundTime": 3})");
  Peer ann;
  Peer eve;
  ann.Ask(lobby, 1001, Login("ann"));
  eve.Ask(lobby, 1001, Login("eve"));
  lobby.Commit();
  ann.Ask(lobby, 1002, GrazerJoin(1));
  lobby.Commit();
  ASSERT_EQ(ann.Answers().at(1).err_code(), 0);
  RefuseTheNameFail(folder.Path() / "data");
  int pushes = 0;
  for (int frame = 0; frame < 10 * 30 && pushes == 0; ++frame) {
    eve.Ask(lobby, 1014, Rename(2, "Fail"));
    lobby.Step();
    testing::internal::CaptureStderr();
    lobby.Commit();
    testing::internal::GetCapturedStderr();
    for (const std::string& sent : std::exchange(ann.frames, {})) {
      // The season's end is pushed as 3003.
      pushes += Ovanta::Server::ReadLittleEndian(std::string_view(sent).substr(4, 2)) == 3003;
    }
  }
  ASSERT_EQ(pushes, 1) << "The season's end never reached its player";
  EXPECT_FALSE(ann.isClosed);
  Wire::SummaryGetReq summary;
  summary.set_client_id(1);
  summary.set_season_id(1);
  // The summary tells of the award, so it is not told while the award cannot be stored.
  ann.Ask(lobby, 1010, summary);
  eve.Ask(lobby, 1014, Rename(2, "Fail"));
  testing::internal::CaptureStderr();
  lobby.Commit();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ann.Answers().at(0).err_code(), 1103);
  ann.Ask(lobby, 1010, summary);
  lobby.Commit();
  Wire::SummaryGetResp read;
  ASSERT_TRUE(ann.Answers().at(0).body().UnpackTo(&read));
  ASSERT_GT(read.data().award_score(), 0);
  Database database(folder.Path() / "data/accounts.db");
  auto score = database.Prepare("SELECT score FROM accounts WHERE id = 1");
  ASSERT_TRUE(score.Step());
  EXPECT_EQ(score.Integer(0), read.data().award_score());
}

TEST_F(Accounts, ImportTheOldFilesOnceAndKeepEveryAccountTheyHoldWhole) {
  // Bytes flipped in the middle of the fifth and the sixth account; the journal holds the sixth
  // whole, makes an eleventh, then a line of garbage, one that another server wrote under an id
  // that this one had given out, and one that a crash cut short.
  std::string file = OldFile(10);
  for (const std::string& text : {"\"device 5\"", "\"Fish 6\""}) {
    const auto at = file.find(text);
    for (auto flipped = at; flipped < at + 4; ++flipped)
      file[flipped] = static_cast<char>(~file[flipped]);
  }
  const std::string journal = OldLine(6, "device 6", "Fish 6") +
                              OldLine(11, "device 11", "Fish 11") + "\x01garbage\n" +
                              OldLine(3, "intruder", "Eve") + R"({"id": 13, "account": {"ke)";
  folder.Write("data/accounts.json", file);
  folder.Write("data/accounts.journal", journal);

  testing::internal::CaptureStderr();
  Start();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log,
              testing::HasSubstr(
                  "accounts.json: accounts 5, 6 could not be read; the journal holds account 6 "
                  "whole, and it is kept; account 5 is lost, and its id is never given out"));
  EXPECT_THAT(log, testing::HasSubstr("accounts.journal: line 3 could not be read"));
  EXPECT_THAT(log, testing::HasSubstr("line 4 named the id of another account"));
  EXPECT_THAT(log, testing::HasSubstr("Imported 11 accounts"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("cut short")));
  EXPECT_THAT(log, testing::HasSubstr(
                       "accounts.journal was imported into the database, and moved to " +
                       (folder.Path() / "data/accounts.journal.imported").string() +
                       ". It holds the players' device keys in the clear: delete it once they are "
                       "back"));
  EXPECT_FALSE(fs::exists(folder.Path() / "data/accounts.json"));
  EXPECT_EQ(ReadIfPresent(folder.Path() / "data/accounts.json.imported"), file);
  EXPECT_EQ(ReadIfPresent(folder.Path() / "data/accounts.journal.imported"), journal);

  for (int restart = 0; restart < 2; ++restart) {
    for (int i = 1; i <= 11; ++i) {
      if (i == 5) continue;
      const auto back = Connect().Login(fmt::format("device {}", i));
      EXPECT_FALSE(back.is_new()) << i;
      EXPECT_EQ(back.client_id(), i);
      EXPECT_EQ(back.account_name(), fmt::format("Fish {}", i));
      EXPECT_EQ(back.score(), i == 6 || i == 11 ? 0 : 10 * i);
    }
    // Its id was another's, so the account follows every id that the old server could have given
    // and the one that the garbage line may have used.
    const auto moved = Connect().Login("intruder");
    EXPECT_FALSE(moved.is_new());
    EXPECT_EQ(moved.client_id(), 10'002);
    EXPECT_EQ(moved.account_name(), "Eve");
    Start();
  }
  // The ids that the damaged record and lines may have used are never given out.
  const auto fifth = Connect().Login("device 5");
  EXPECT_TRUE(fifth.is_new());
  EXPECT_EQ(fifth.client_id(), 10'003);
  EXPECT_EQ(ReadIfPresent(folder.Path() / "data/accounts.journal.imported"), journal);
  EXPECT_FALSE(fs::exists(folder.Path() / "data/accounts.journal.imported.2"));
}

/// Damage that the old files have been seen with: each account that a record or a line holds whole
/// is imported under its own id where it can be, and the next newcomer follows every id named, or,
/// once the file is damaged, every id that the old server could have given.
TEST_F(Accounts, ImportWhatADamagedOldFileStillHoldsWithoutGivingAnIdTwice) {
  // Flips the last byte of the first marker after the text.
  const auto flip = [](std::string file, const std::string& after, const std::string& marker) {
    file[file.find(marker, file.find(after)) + marker.size() - 1] ^= 0x20;
    return file;
  };
  const std::string ten = OldFile(10);
  struct Case {
    std::string what;
    std::string file;
    std::string journal;
    std::vector<std::tuple<std::string, int, std::string>> accounts;  // Key, id, name.
    std::vector<std::string> warnings;
    int newcomer;
  };
  const std::vector<Case> cases = {
      {"cut inside the seventh account, with the ninth and tenth in the journal",
       ten.substr(0, ten.find("\"device 7\"") + 5),
       OldLine(9, "device 9", "Nine") + OldLine(10, "device 10", "Ten"),
       {{"device 6", 6, "Fish 6"}, {"device 9", 9, "Nine"}, {"device 10", 10, "Ten"}},
       {"account 7 could not be read; account 7 is lost", "accounts.json was cut short"},
       10'001},
      {"cut inside the seventh account, with only the eighth in the journal",
       ten.substr(0, ten.find("\"device 7\"") + 5),
       OldLine(8, "device 8", "Eight"),
       {{"device 6", 6, "Fish 6"}, {"device 8", 8, "Eight"}},
       {"accounts.json was cut short", "no id up to 10000 is given out again"},
       10'001},
      {"the opening of the third of six accounts flipped",
       flip(OldFile(6), "Fish 2", "\n  {"),
       OldLine(5, "device 5", "Five"),
       {{"device 2", 2, "Fish 2"}, {"device 4", 4, "Fish 4"}, {"device 5", 5, "Five"}},
       {"accounts.json: account 3 could not be read; account 3 is lost"},
       10'001},
      {"the closing of the third of six accounts flipped",
       flip(OldFile(6), "Fish 3", "\n  }"),
       "",
       {{"device 2", 2, "Fish 2"}, {"device 4", 4, "Fish 4"}, {"device 6", 6, "Fish 6"}},
       {"account 3 could not be read", "no id up to 10000 is given out again"},
       10'001},
      {"two servers on one folder, each making accounts 1 to 3",
       "",
       OldLine(1, "a1", "A1") + OldLine(1, "b1", "B1") + OldLine(2, "a2", "A2") +
           OldLine(2, "b2", "B2") + OldLine(3, "a3", "A3") + OldLine(3, "b3", "B3") +
           OldLine(1, "b1", "B1 again"),
       {{"a1", 1, "A1"}, {"b1", 4, "B1 again"}, {"a3", 3, "A3"}, {"b2", 5, "B2"}, {"b3", 6, "B3"}},
       {"lines 2, 4, 6 named the id of another account"},
       7},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Stop();
    fs::remove_all(folder.Path() / "data");
    if (!one.file.empty()) folder.Write("data/accounts.json", one.file);
    if (!one.journal.empty()) folder.Write("data/accounts.journal", one.journal);
    SetUp();  // A new burst of the log for each.
    testing::internal::CaptureStderr();
    Start();
    const std::string log = testing::internal::GetCapturedStderr();
    for (const std::string& warning : one.warnings) EXPECT_THAT(log, testing::HasSubstr(warning));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("could not be read and")));
    for (const auto& [key, id, name] : one.accounts) {
      const auto back = Connect().Login(key);
      EXPECT_FALSE(back.is_new()) << key;
      EXPECT_EQ(back.client_id(), id) << key;
      EXPECT_EQ(back.account_name(), name) << key;
    }
    EXPECT_EQ(Connect().Login("newcomer").client_id(), one.newcomer);
  }
}

/// Whatever one byte of the old file turned into, it costs at most the account whose lines hold it,
/// and every other account is read whole under its own id.
TEST_F(Accounts, ADamagedByteOfTheOldFileCostsAtMostItsOwnAccount) {
  constexpr int kCount = 4;
  const std::string file = OldFile(kCount);
  // Each account's lines, from the indentation of its opening to its closing bracket.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  for (auto at = file.find("\n  {"); at != std::string::npos; at = file.find("\n  {", at + 1)) {
    lines.emplace_back(at + 1, file.find("\n  }", at) + 4);
  }
  ASSERT_EQ(std::ssize(lines), kCount);
  std::vector<std::string> wrong;
  testing::internal::CaptureStderr();
  for (std::size_t at = 0; at < file.size(); ++at) {
    for (const char byte : {'{', '}', '\n', ',', '"', 'x'}) {
      if (file[at] == byte) continue;
      std::string damaged = file;
      damaged[at] = byte;
      folder.Write("data/accounts.json", damaged);
      const auto accounts = Ovanta::Server::ReadOldAccounts(folder.Path() / "data").value();
      const auto holder = std::ranges::find_if(
          lines, [&](const auto& span) { return span.first <= at && at < span.second; });
      const auto own = holder == lines.end() ? 0 : 1 + (holder - lines.begin());
      const auto describe = [&](std::ptrdiff_t id) {
        return fmt::format("byte {} as {:?}: account {} is {:?} {:?} {}", at, byte, id,
                           accounts[id - 1].key, accounts[id - 1].name, accounts[id - 1].score);
      };
      if (std::ssize(accounts) < kCount) wrong.push_back(fmt::format("byte {}: too few", at));
      for (std::ptrdiff_t id = 1; id <= std::min<std::ptrdiff_t>(std::ssize(accounts), kCount);
           ++id) {
        const auto& account = accounts[id - 1];
        const bool isWhole = account.key == fmt::format("device {}", id) &&
                             account.name == fmt::format("Fish {}", id) && account.score == 10 * id;
        // The account that holds the byte may be lost, or read with the byte in its name.
        if (!isWhole && id != own) wrong.push_back(describe(id));
      }
      for (auto id = kCount + 1; id <= std::ssize(accounts); ++id) {
        if (!accounts[id - 1].key.empty()) wrong.push_back(describe(id));
      }
    }
  }
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(wrong, testing::IsEmpty());
}

/// Zeroed bytes take the line breaks with them, so that nobody can tell how many accounts they
/// held.
TEST_F(Accounts, AccountsAfterDamageOfUnknownLengthTakeNoIdThatALostOneMayHold) {
  std::string file = OldFile(100);
  const auto at = file.find("  {\n    \"key\": \"device 51\"");
  ASSERT_NE(at, std::string::npos);
  file.replace(at, 1024, std::string(1024, '\0'));
  folder.Write("data/accounts.json", file);
  testing::internal::CaptureStderr();
  Start();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::ContainsRegex("accounts.json: ids 51 to [0-9]+ could not be read, and "
                                          "may have held from 1 to [0-9]+ accounts"));
  EXPECT_EQ(Connect().Login("device 50").client_id(), 50);
  int kept = 0;
  for (int i = 51; i <= 100; ++i) {
    const auto account = Connect().Login(fmt::format("device {}", i));
    if (account.is_new()) continue;
    ++kept;
    EXPECT_EQ(account.account_name(), fmt::format("Fish {}", i));
    EXPECT_GT(account.client_id(), 10'000) << "Fish " << i;
  }
  EXPECT_GT(kept, 30);
}

/// As an old server still running on the folder writes them, or a start that stopped between the
/// import and setting the files aside leaves them.
TEST_F(Accounts, ImportOldFilesWrittenBesideTheDatabaseAfterItWasMade) {
  folder.Write("data/accounts.json", OldFile(3));
  Start();
  EXPECT_EQ(Connect().Login("newcomer").client_id(), 4);
  Stop();
  folder.Write("data/accounts.journal", OldLine(2, "device 2", "Changed") +
                                            OldLine(4, "late", "Late") +
                                            OldLine(5, "later", "Later"));
  folder.Write("data/.accounts.json.unfinished-Ab12Cd", OldFile(3));
  folder.Write("data/accounts.json.damaged", OldFile(1));
  testing::internal::CaptureStderr();
  Start();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr(
                       "Imported 2 accounts from old files that were written beside it after it "
                       "was made into the database, 1 under new ids that no other account held; "
                       "1 that it already held are left as stored"));
  EXPECT_THAT(log, testing::HasSubstr(
                       "accounts.journal was imported into the database, and moved to " +
                       (folder.Path() / "data/accounts.journal.imported").string() +
                       ". It holds the players' device keys in the clear, as do the copies that "
                       "the old server set aside as damaged (accounts.json.damaged): delete them "
                       "once they are back"));
  EXPECT_FALSE(fs::exists(folder.Path() / "data/accounts.journal"));
  EXPECT_FALSE(fs::exists(folder.Path() / "data/.accounts.json.unfinished-Ab12Cd"));
  const auto late = Connect().Login("late");
  EXPECT_FALSE(late.is_new());
  EXPECT_EQ(late.account_name(), "Late");
  EXPECT_GT(late.client_id(), 5);
  const auto later = Connect().Login("later");
  EXPECT_EQ(later.client_id(), 5);
  EXPECT_EQ(later.account_name(), "Later");
  const auto known = Connect().Login("device 2");
  EXPECT_EQ(known.client_id(), 2);
  EXPECT_EQ(known.account_name(), "Fish 2");
  EXPECT_EQ(Connect().Login("newcomer").client_id(), 4);
}

TEST_F(Accounts, GarbageInTheOldJournalCostsIdsButNoPlaces) {
  std::string garbage;
  for (int i = 0; i < 10'001; ++i) garbage += fmt::format("garbage {}\n", i);
  folder.Write("data/accounts.journal", garbage);
  mostAccounts = 2;
  Start();
  for (int restart = 0; restart < 2; ++restart) {
    EXPECT_EQ(Connect().Login(fmt::format("player {}", restart)).client_id(), 10'002 + restart);
    Start();
  }
}

TEST_F(Accounts, AtTheMostANewcomerTakesThePlaceOfTheLongestIdle) {
  mostAccounts = 4;
  Start(R"({"waitGamerJoinSecs": 60})");
  auto& named = LogIn("named");
  named.Ask<Wire::NameChangeResp>(1014, Rename(named, "Ann"));
  auto& player = LogIn("player");
  player.Join(player.JoinRequest(Grazer()));
  auto& idle = LogIn("idle");
  now += 10;
  LogIn("later");

  testing::internal::CaptureStderr();
  auto& newcomer = Connect("127.0.0.2");
  EXPECT_EQ(newcomer.ErrorOf(1001, Login("newcomer")), 1001);
  now += kDay - 5;
  EXPECT_EQ(newcomer.Login("newcomer").client_id(), 5);
  // The idle account's connection goes with it, and so does the account.
  PumpUntil([&] { return idle.isClosed; });
  EXPECT_EQ(Connect("127.0.0.2").ErrorOf(1001, Login("idle")), 1001);
  // Seen again, the later account is idle for a day from then on.
  EXPECT_FALSE(Connect().Login("later").is_new());
  now += kDay - 1;
  EXPECT_EQ(Connect("127.0.0.2").ErrorOf(1001, Login("idle")), 1001);
  now += 1;
  EXPECT_EQ(Connect("127.0.0.2").Login("idle").client_id(), 6);
  EXPECT_EQ(Connect().Login("named").account_name(), "Ann");
  EXPECT_EQ(Connect().Login("player").client_id(), 2);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("most accounts, 4"), log.rfind("most accounts, 4")) << log;
  EXPECT_THAT(log, testing::HasSubstr("most accounts, 4"));
}

/// A warning that the log's budget leaves out is not taken as given: the next newcomer turned away
/// brings it.
TEST_F(Accounts, AFullServerIsWarnedOfOnceTheLogHasRoomForIt) {
  mostAccounts = 1;
  Start();
  LogIn("player");
  testing::internal::CaptureStderr();
  for (int i = 0; i < 10; ++i) Ovanta::Server::Log::Warn("Other news");
  EXPECT_EQ(Connect("127.0.0.2").ErrorOf(1001, Login("newcomer")), 1001);
  steadyNow += std::chrono::minutes(1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Connect("127.0.0.2").ErrorOf(1001, Login("newcomer")), 1001);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(log, '\n'), 11) << log;
  EXPECT_THAT(log, testing::HasSubstr("most accounts, 1"));
}

/// An address turned away for making too many accounts is warned of once each time it reaches the
/// limit, and only once the log has room for the line.
TEST_F(Accounts, AnAddressThatMakesTooManyAccountsIsWarnedOfOnceEachTime) {
  Start();
  const std::string warning = "127.0.0.1 made 30 accounts within a minute";
  const auto fill = [&](int from) {
    for (int i = from; i < from + 30; ++i) Connect().Login(fmt::format("device {}", i));
  };
  fill(0);
  testing::internal::CaptureStderr();
  for (int i = 0; i < 10; ++i) Ovanta::Server::Log::Warn("Other news");
  auto& script = Connect();
  EXPECT_EQ(script.ErrorOf(1001, Login("more")), 1001);
  steadyNow += std::chrono::seconds(6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(script.ErrorOf(1001, Login("more")), 1001);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(log, '\n'), 11) << log;
  EXPECT_THAT(log, testing::HasSubstr(warning + ", and makes no more for a while (1 lines before"));

  // A minute later it may make them again, and is warned again at the limit.
  steadyNow += std::chrono::minutes(1);
  fill(100);
  testing::internal::CaptureStderr();
  auto& later = Connect();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(later.ErrorOf(1001, Login("more")), 1001);
  log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  EXPECT_THAT(log, testing::HasSubstr(warning));
}

/// Makes many accounts, as a crowd would over a long time, and times what a million would cost: in
/// CI a few thousand, which checks the way; OVANTA_MEASURE_ACCOUNTS sets the count.
TEST_F(Accounts, ManyAccountsStartQuicklyAndFindTheirKeysAtOnce) {
  const char* setting = std::getenv("OVANTA_MEASURE_ACCOUNTS");
  const int count = setting != nullptr ? std::stoi(setting) : 5'000;
  const fs::path data = folder.Path() / "data";
  const auto key = [](int i) { return fmt::format("{:08x}-device-{}", i * 2'654'435'761U, i); };
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  {
    Ovanta::Server::Accounts accounts(data, count);
    for (int i = 1; i <= count; ++i) {
      ASSERT_EQ(accounts.Create(key(i), now)->id, i);
      if (i % 10'000 == 0) accounts.Commit();
    }
    accounts.Commit();
  }
  const auto opened = Clock::now();
  const Ovanta::Server::Accounts accounts(data, count);
  const double start = since(opened);
  EXPECT_EQ(accounts.Count(), count);

  constexpr int kLookups = 1'000;
  const auto looked = Clock::now();
  for (int i = 0; i < kLookups; ++i) {
    const int id = 1 + static_cast<int>((i * 7'919LL) % count);
    ASSERT_EQ(accounts.Find(key(id)), id);
  }
  const double lookup = since(looked) / kLookups;
  EXPECT_EQ(accounts.Find("nobody"), 0);
  fmt::print("{} accounts: a start in {:.0f} ms, a key found in {:.3f} ms, {:.1f} MB on the disk\n",
             count, start, lookup, static_cast<double>(fs::file_size(data / "accounts.db")) / 1e6);
}

/// Imports an old file and journal of 10,000 accounts, every one renamed in the journal.
TEST_F(Accounts, TenThousandOldAccountsImportQuickly) {
  constexpr int kCount = 10'000;
  std::string journal;
  for (int i = 1; i <= kCount; ++i) journal += OldLine(i, fmt::format("device {}", i), "Renamed");
  folder.Write("data/accounts.json", OldFile(kCount));
  folder.Write("data/accounts.journal", journal);
  const auto started = std::chrono::steady_clock::now();
  {
    const Ovanta::Server::Accounts accounts(folder.Path() / "data");
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - started;
    fmt::print("{} accounts imported in {:.0f} ms\n", kCount, took.count());
    EXPECT_EQ(accounts.Count(), kCount);
  }
  Start();
  const auto last = Connect().Login(fmt::format("device {}", kCount));
  EXPECT_EQ(last.client_id(), kCount);
  EXPECT_EQ(last.account_name(), "Renamed");
  EXPECT_EQ(last.score(), 0);
}

}  // namespace
}  // namespace Testing
