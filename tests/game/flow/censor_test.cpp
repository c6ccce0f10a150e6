#include <thread>

#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/web/https.h"
#include "game/flow/censor/censor_text_filter.h"
#include "game/flow/nickname/name_filter.h"
#include "tests/game/flow/stuck_lookup.h"
#include "tests/support/engine_test.h"
#include "tests/support/https_service.h"

namespace Ovanta::CensorTextFilter {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

/// A service on the loopback address, with a certificate of its own making.
class CensorTest : public Testing::EngineTest {
 protected:
  CensorTest() {
    _service.server.Post(
        "/oauth/2.0/token", [this](const httplib::Request& in, httplib::Response& out) {
          const bool isKnown =
              in.body == "grant_type=client_credentials&client_id=ID&client_secret=S3CRET";
          out.status = isKnown ? 200 : 401;
          out.body = isKnown ? R"({"access_token": "T0KEN)" + std::to_string(++tokens) + R"("})"
                             : R"({"error_description": "unknown client"})";
        });
    _service.server.Post(
        "/rest/2.0/solution/v1/text_censor/v2/user_defined",
        [this](const httplib::Request& in, httplib::Response& out) {
          const bool hasExpired = in.get_param_value("access_token") == "T0KEN1" && expireFirst;
          if (in.body == "text=Down") out.status = 503;
          out.body = hasExpired                         ? R"({"error_msg": "expired"})"
                     : in.body == "text=a%26%E5%9D%8Fb" ? kRejection
                                                        : R"({"conclusionType": 1})";
        });
    setenv("OVANTA_CENSOR_HOST", _service.Start().c_str(), 1);
    setenv("OVANTA_CENSOR_CLIENT_ID", "ID", 1);
    setenv("OVANTA_CENSOR_CLIENT_SECRET", "S3CRET", 1);
  }

  ~CensorTest() override {
    unsetenv("OVANTA_CENSOR_HOST");
    EXPECT_THAT(log.TakeInfos(), Each(Not(AnyOf(HasSubstr("S3CRET"), HasSubstr("T0KEN")))));
  }

  /// Steps until the task has ended, with time between the frames for the check's thread.
  template <class T>
  T AwaitAside(const Task<T>& task) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsDone() && std::chrono::steady_clock::now() < giveUp) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Await(task);
  }

  /// Waits for the verdict, on this thread.
  bool Check(const std::string& text) { return Filter(*TheAccount(), text, result, error, {}); }

  std::atomic<int> tokens = 0;
  std::atomic<bool> expireFirst = false;
  std::string result;
  std::string error;

 private:
  static constexpr const char* kRejection = R"({"conclusionType": 2,
      "data": [{"hits": [{"wordHitPositions": [{"positions": [[2, 3], [90, 99]]}]}]}]})";

  Testing::HttpsService _service{assets.Path() / "certificate.pem"};
};

TEST_F(CensorTest, MasksWhatIsRejectedAndKeepsItsToken) {
  EXPECT_TRUE(Check("a&坏b"));
  EXPECT_EQ(result, "a&**");
  EXPECT_TRUE(Check("Eel"));
  EXPECT_EQ(result, "Eel");
  EXPECT_EQ(tokens, 1);
}

TEST_F(CensorTest, AnExpiredTokenIsReplacedAtTheNextCall) {
  expireFirst = true;
  EXPECT_FALSE(Check("a&坏b"));
  EXPECT_EQ(result, "a&坏b");
  EXPECT_TRUE(Check("a&坏b"));
  EXPECT_EQ(result, "a&**");
}

TEST_F(CensorTest, WithoutAHostOrTheRightSecretTheNameIsKept) {
  setenv("OVANTA_CENSOR_CLIENT_SECRET", "other", 1);
  EXPECT_FALSE(Check("Eel"));
  EXPECT_THAT(error, HasSubstr("unknown client"));

  runtime.emplace();
  unsetenv("OVANTA_CENSOR_HOST");
  EXPECT_FALSE(Check("Ray"));
  EXPECT_EQ(result, "Ray");
}

TEST_F(CensorTest, AnUntrustedServerNeverSeesTheSecret) {
  unsetenv("SSL_CERT_FILE");
  EXPECT_THROW(Check("Eel"), Engine::Https::Error);
  EXPECT_EQ(tokens, 0);
}

TEST_F(CensorTest, AnErrorStatusThrowsAndAStopEndsAnExchangeWhereverItWaits) {
  EXPECT_THAT(
      [] { Https::Post({.host = getenv("OVANTA_CENSOR_HOST"), .target = "/no?T0KEN"}, {}); },
      testing::ThrowsMessage<Https::Error>(AllOf(HasSubstr("404"), Not(HasSubstr("T0KEN")))));

  httplib::Server neverAccepts;
  const Https::Request forever{.host = "127.0.0.1:" +
                                       std::to_string(neverAccepts.bind_to_any_port("127.0.0.1"))};
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_THAT([&] { Https::Post(forever, stopped.get_token()); },
              testing::ThrowsMessage<Https::Error>(HasSubstr("given up")));

  std::stop_source later;
  const std::jthread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    later.request_stop();
  });
  EXPECT_THAT([&] { Https::Post(forever, later.get_token()); },
              testing::ThrowsMessage<Https::Error>(HasSubstr("given up")));
}

TEST_F(CensorTest, ANameGoesOnUncheckedWithAWarningWhenTheServiceFailsOrTakesTooLong) {
  EXPECT_EQ(AwaitAside(NameFilter::WordsFilt("Down", {})), "Down");
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(AllOf(HasSubstr("503"), HasSubstr("not checked"))));

  // A name server that never answers holds the check in its lookup, which only a library that looks
  // names up asynchronously can leave at once.
  ASSERT_TRUE(Https::StopsNameLookups());
  Testing::Gate& lookups = Testing::StuckLookups();
  // It serves the whole program, and an earlier run of this test left its counts.
  ASSERT_TRUE(lookups.Reset());
  const ScopeExit release([&] { lookups.Open(); });
  setenv("OVANTA_CENSOR_HOST", (std::string("censor") + Testing::kStuckDomain).c_str(), 1);
  runtime.emplace();
  // The limit goes by the frames from here, however long the machine takes over them.
  Time::SetSteadyNow(std::chrono::steady_clock::now());
  const auto start = Time::SteadyNow();
  const Task<std::string> eel = NameFilter::WordsFilt("Eel", {});
  ASSERT_TRUE(lookups.AwaitArrivals(1));
  EXPECT_EQ(Await(eel), "Eel");
  EXPECT_THAT(Time::SteadyNow() - start,
              AllOf(testing::Ge(NameFilter::kCheckLimit),
                    testing::Lt(NameFilter::kCheckLimit + std::chrono::milliseconds(100))));
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("no answer within 5 s")));

  // A check under way at the end of the run is stopped, and ends it no later.
  const Task<std::string> unfinished = NameFilter::WordsFilt("Ray", {});
  ASSERT_TRUE(lookups.AwaitArrivals(2));
  runtime.reset();
  EXPECT_FALSE(unfinished.IsDone());
  // Neither waited for its lookup.
  EXPECT_EQ(lookups.Departures(), 0);
}

}  // namespace
}  // namespace Ovanta::CensorTextFilter
