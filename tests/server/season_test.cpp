/*
 * Plays seasons against a real server through sockets and checks what players are told: answers,
 * frames, statuses, summaries and error codes. Each test starts the server with its own rules,
 * logs clients in and alternates requests with `Step`, which alone makes frames pass. Requests
 * therefore cost no season time, and frame numbers can be checked exactly. Pushes pile up in each
 * client's `frames`, `statuses` and `ends`, which are complete once a later exchange on the same
 * connection has returned.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "tests/server/designs.h"
#include "tests/server/server_test.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Property;

constexpr int kSecond = 30;
// Frames begin after 1 + 1 seconds of waiting and number 10 * 30 = 300, which is where the frame
// ranges below come from.
constexpr auto kShortSeason =
    R"({"roundTime": 10, "waitGamerJoinSecs": 1, "waitGameBeginSecs": 1})";

using Seasons = ServerTest;

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define OVANTA_COUNTS_ALLOCATIONS
#endif
#endif

#ifdef OVANTA_COUNTS_ALLOCATIONS
// AddressSanitizer puts its own allocator in place of malloc, which glibc's `mallinfo2` does not
// measure, so its runtime is asked instead.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
std::size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
std::size_t HeapInUse() { return mallinfo2().uordblks; }
#endif

// Both ends count: 1 to 30 means exactly 30 frames. `first` counts up along the list, so a gap, a
// repeat or a swap fails. An ASSERT leaves this helper only, and the calling test goes on.
void ExpectUnbroken(const std::vector<Wire::SyncFrame>& frames, int first, int last) {
  ASSERT_EQ(std::ssize(frames), last - first + 1);
  for (const auto& frame : frames) ASSERT_EQ(frame.frame(), first++);
}

TEST_F(Seasons, TwoPlayersReachTheirSummariesThoughOneDrops) {
  Start(kShortSeason, R"({"breed": {"seconds": 4}})");
  auto& ann = LogIn("ann");
  auto& bob = LogIn("bob");

  const auto joined = ann.Join(ann.JoinRequest(Grazer()));
  EXPECT_EQ(joined.season_status(), 0);
  EXPECT_EQ(joined.member().dna_max(), 300);
  EXPECT_EQ(joined.member().dna(), 20);
  Step(kSecond / 2);
  const auto second = bob.Join(bob.JoinRequest(Hunter()));
  EXPECT_THAT(second.joined_client_ids(), ElementsAre(ann.id, bob.id));
  EXPECT_FLOAT_EQ(second.wait_time_left(), 0.5F);

  Step(kSecond / 2);
  const auto info = ann.Info();
  EXPECT_EQ(info.status(), 1);
  EXPECT_DOUBLE_EQ(info.end_time() - info.create_time(), 12);
  ASSERT_EQ(info.member_ids_size(), 6);
  for (const int id : info.member_ids()) {
    auto member = ann.Mine<Wire::MemberGetReq>();
    auto body = ann.Mine<Wire::BodyGetReq>();
    member.set_client_id(id);
    body.set_client_id(id);
    const int kind = id == ann.id || id == bob.id ? 1 : 2;
    EXPECT_EQ(ann.Ask<Wire::MemberGetResp>(1008, member).member().type(), kind);
    EXPECT_EQ(ann.Ask<Wire::BodyGetResp>(1007, body).body().type(), kind);
  }
  ann.Stream(true);
  bob.Stream(true);
  Step(2 * kSecond);
  EXPECT_EQ(ann.Info().status(), 2);
  // The stream is on already; the unbroken run from 1 to 300 below shows that asking twice neither
  // repeats nor skips a frame.
  ann.Stream(true);

  const std::string newer = Design({"zui1", "eye"});
  EXPECT_EQ(ann.Ask<Wire::BodyUploadResp>(1006, ann.UploadRequest(newer)).body_index(), 1);
  bob.Drop();
  Step(4 * kSecond);

  auto& bobAgain = Connect();
  EXPECT_EQ(bobAgain.Login("bob").joined_season_status(), 1);
  EXPECT_EQ(bobAgain.season, ann.season);
  EXPECT_EQ(bobAgain.Join(bobAgain.Mine<Wire::JoinReq>()).season_status(), 2);
  bobAgain.Stream(true);
  EXPECT_EQ(ann.ErrorOf(1010, ann.Mine<Wire::SummaryGetReq>()), 1007);
  EXPECT_EQ(ann.ErrorOf(1011, ann.Mine<Wire::SummaryEndReq>()), 1007);

  Step(7 * kSecond);
  EXPECT_EQ(ann.Info().status(), 3);
  // The pushes to `ann` came in with her `Info` exchange, but this connection needs one of its
  // own.
  Flush(bobAgain);
  ExpectUnbroken(ann.frames, 1, 300);
  // Frame 150 was the last before the return. The next step makes 151 and brings the latest 60,
  // and 151 - 59 = 92.
  ExpectUnbroken(bobAgain.frames, 92, 300);
  EXPECT_EQ(ann.frames.back().SerializeAsString(), bobAgain.frames.back().SerializeAsString());
  EXPECT_THAT(ann.frames.back().agents(),
              Contains(Property(&Wire::SyncFrame::Agent::body_index, 1)));
  EXPECT_THAT(ann.ends, ElementsAre(Property(&Wire::SyncSeasonEnd::season_id, ann.season)));

  // One status for each second of play, the first after one second: 9 of 10 are left, and 3 of the
  // 4 that breeding takes.
  ASSERT_EQ(ann.statuses.size(), 10);
  EXPECT_EQ(ann.statuses.front().season_time_left(), 9);
  EXPECT_EQ(ann.statuses.front().member().breed_left(), 3);
  const auto status = ann.statuses.back();
  EXPECT_GT(status.member().dna_max(), 300);
  EXPECT_EQ(status.member().dna(), status.member().dna_max() - 90);
  const auto ranks = ann.Ask<Wire::RankGetResp>(1009, ann.Mine<Wire::RankGetReq>()).rank_datas();
  ASSERT_EQ(ranks.size(), 6);
  EXPECT_GT(ranks[0].score(), ranks[5].score());

  const auto summary = ann.Leave();
  EXPECT_THAT(summary.bodys(), ElementsAre(newer, Grazer()));
  EXPECT_EQ(summary.generation(), 2);
  EXPECT_GT(summary.total_borned(), 5);
  EXPECT_EQ(status.rank_datas(summary.rank() - 1).client_id(), ann.id);
  const auto account = ann.Ask<Wire::AccountInfoGetResp>(1015, ann.Mine<Wire::AccountInfoGetReq>());
  EXPECT_EQ(account.joined_season_status(), 0);
  EXPECT_EQ(account.score(), summary.award_score());
  EXPECT_GT(account.score(), 0);

  // Fetching a summary is not acknowledging it.
  bobAgain.Exchange(1010, bobAgain.Mine<Wire::SummaryGetReq>());
  auto& bobAtLast = Connect();
  EXPECT_EQ(bobAtLast.Login("bob").joined_season_status(), 2);
  EXPECT_EQ(ranks[bobAtLast.Leave().rank() - 1].client_id(), bobAtLast.id);
  EXPECT_EQ(bobAtLast.Login("bob").joined_season_status(), 0);
  // The login from the newer connection makes the server hang up on the older one.
  PumpUntil([&] { return bobAgain.isClosed; });
}

TEST_F(Seasons, AnExtinctPlayerMovesOnWhileTheSeasonRuns) {
  Start(R"({"waitGamerJoinSecs": 1, "waitGameBeginSecs": 0})",
        R"({"consume": {"ibase": 10}, "energy": {"healthRate": 2},
            "foods": {"foods": [{"type": 1, "energy": 80}, {"type": 2, "energy": 80}]}})");
  auto& doomed = LogIn("doomed");
  auto& other = LogIn("other");
  doomed.Join(doomed.JoinRequest(Mouthless()));
  other.Join(other.JoinRequest(Grazer()));
  Step(10 * kSecond);
  Flush(doomed);

  EXPECT_FALSE(doomed.statuses.front().member().is_dead());
  EXPECT_TRUE(doomed.statuses.back().member().is_dead());
  EXPECT_TRUE(doomed.frames.empty());
  EXPECT_EQ(doomed.ErrorOf(1006, doomed.UploadRequest(Grazer())), 1005);
  const auto summary = doomed.Leave();
  EXPECT_TRUE(summary.is_dead());
  EXPECT_EQ(summary.rank(), 6);
  EXPECT_EQ(summary.award_score(), 5);
  EXPECT_EQ(summary.total_dead_by_hungry() + summary.total_dead_by_battle(), 5);
  // The player's own span ends with the extinction, some 4.8 seconds in, though the season has run
  // for 9.
  EXPECT_NEAR(summary.end_time() - summary.start_time(), 4.8, 0.2);

  EXPECT_EQ(doomed.Join(doomed.JoinRequest(Hunter(), 2, 3)).member().dna_max(), 800);
  EXPECT_NE(doomed.season, other.season);
  Step(2 * kSecond);
  EXPECT_EQ(doomed.Info().mode(), 2);
  EXPECT_EQ(doomed.Info().status(), 2);
  EXPECT_EQ(other.Info().status(), 2);
}

TEST_F(Seasons, SeatOnlyThoseOfTheirModeWhoComeInTimeAndFindRoom) {
  Start(R"({"maxTeam": 2, "waitGamerJoinSecs": 1})");
  int players = 0;
  const auto seasonFor = [&](int mode) {
    auto& client = LogIn("player" + std::to_string(++players));
    return client.Join(client.JoinRequest(Hunter(), mode)).season_id();
  };
  // Braces evaluate from left to right, so the joins happen in this order. The second player of
  // mode 1 fills season 1, and the third opens season 3. The extra parentheses keep the macro from
  // splitting at the commas.
  EXPECT_THAT((std::vector{seasonFor(1), seasonFor(2), seasonFor(1), seasonFor(1)}),
              ElementsAre(1, 2, 1, 3));
  // Season 2 still has a seat, but its second of waiting is over, so the next player of mode 2
  // gets a new season.
  Step(kSecond);
  EXPECT_EQ(seasonFor(2), 4);
}

TEST_F(Seasons, ASeasonThatItsPlayersLeaveKeepsOnlyTheirSummaries) {
  Start(R"({"roundTime": 3, "waitGamerJoinSecs": 0, "waitGameBeginSecs": 0, "maxTeam": 1})");
  int count = 0;
  const auto abandon = [&] {
    auto& client = LogIn(fmt::format("player {}", ++count));
    client.Join(client.JoinRequest(Grazer()));
    Step(4 * kSecond);
    client.Drop();
    Step(1);
    client.statuses = {};
  };
  // These first five take up whatever is allocated just once, so that the measure below sees what
  // each further season adds.
  for (int i = 0; i < 5; ++i) abandon();
  const auto before = static_cast<std::ptrdiff_t>(HeapInUse());
  constexpr int kAbandoned = 20;
  for (int i = 0; i < kAbandoned; ++i) abandon();
  // What is left of each is its player's account and summary, the body's text the most of it:
  // some 2,500 bytes. The 60 frames of one of these seasons alone took some 300 KB, and the rest of
  // it some 30 KB.
  const auto growth = (static_cast<std::ptrdiff_t>(HeapInUse()) - before) / kAbandoned;
  fmt::print("Each abandoned season left {} bytes\n", growth);
  EXPECT_LT(growth, 10'000);

  // A summary is kept until it is read, its player joins another season, or is gone for a day.
  const auto statusOf = [&](const std::string& key) {
    return Connect().Login(key).joined_season_status();
  };
  const auto summary = Connect().Login("player 1");
  EXPECT_EQ(summary.joined_season_status(), 2);
  auto& back = LogIn("player 1");
  back.season = summary.joined_season_id();
  EXPECT_EQ(back.Leave().total_borned(), 5);
  EXPECT_EQ(statusOf("player 1"), 0);

  auto& moving = LogIn("player 2");
  const int abandoned = moving.season;
  // Joining overwrites `season`, so the old id is kept aside and put back for `Mine` to ask about.
  moving.Join(moving.JoinRequest(Grazer()));
  moving.season = abandoned;
  EXPECT_EQ(moving.ErrorOf(1010, moving.Mine<Wire::SummaryGetReq>()), 1006);

  // Player 3 logs in at 23 hours, so at 25 its last visit is 2 hours old, while player 4 has
  // stayed away for all 25. The minute of steps gives the lobby time to let go of what has
  // expired.
  steadyNow += std::chrono::hours(23);
  EXPECT_EQ(statusOf("player 3"), 2);
  steadyNow += std::chrono::hours(2);
  Step(60 * kSecond);
  EXPECT_EQ(statusOf("player 3"), 2);
  EXPECT_EQ(statusOf("player 4"), 0);
}

TEST_F(Seasons, TheStreamStopsOnRequestAndAlwaysFillsAClientsBuffer) {
  Start(kShortSeason);
  auto& client = LogIn("ann");
  client.Join(client.JoinRequest(Grazer()));
  client.Stream(true);
  Step(3 * kSecond);
  client.Stream(false);
  Step(10 * kSecond);
  EXPECT_EQ(client.Info().status(), 3);
  // Taking the frames out leaves the list empty, so that the next check sees only what the second
  // stream brings.
  ExpectUnbroken(std::exchange(client.frames, {}), 1, 30);

  // Even after the end, a new stream brings the latest 60 frames: 300 - 59 = 241.
  client.Stream(true);
  Step(kSecond);
  Flush(client);
  ExpectUnbroken(client.frames, 241, 300);
}

}  // namespace
}  // namespace Testing
