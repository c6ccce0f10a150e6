#include "tests/drive/plays/play_test.h"
#include "tests/support/https_service.h"

namespace Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLoginRequest = 1001;
constexpr int kServerSettingsRequest = 1013;

const std::string kToldOfRefusal = "wait DialogBox 30\n texts\n";

class LoginFaultTest : public PlayTest {
 protected:
  void RefuseLogins(int times) {
    Serve(300, kImmortal);
    for (int i = 0; i < times; ++i) proxy->Refuse(kLoginRequest);
    expectedErrors = "1999";
  }

  /// A wait of `seconds` on the game's clock, which never runs ahead of the proxy's. It falls
  /// behind on a loaded machine, where a frame longer than a third of a second counts as a third:
  /// a first retry came after 2.1 s. Four seconds more keep a wait of 4 short of the next step's 8
  /// and of the ten seconds that a server waits for a login.
  static auto Waited(double seconds) {
    return testing::AllOf(testing::Ge(seconds), testing::Lt(seconds + 4));
  }

  /// Between the logins that the game sent.
  std::vector<double> LoginGaps() const {
    const std::vector<FaultProxy::TimePoint> sent = proxy->Arrivals(kLoginRequest);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < sent.size(); ++i) {
      gaps.push_back(std::chrono::duration<double>(sent[i] - sent[i - 1]).count());
    }
    return gaps;
  }

  /// A new player names the species while the name check service is set but of no use.
  void NameWithTheCheckDown(const std::string& host) {
    setenv("OVANTA_CENSOR_HOST", host.c_str(), 1);
    setenv("OVANTA_CENSOR_CLIENT_ID", "ID", 1);
    setenv("OVANTA_CENSOR_CLIENT_SECRET", "S3CRET", 1);
    const std::string output = Play(kLogIn + kAcceptNickname);
    for (const char* name :
         {"OVANTA_CENSOR_HOST", "OVANTA_CENSOR_CLIENT_ID", "OVANTA_CENSOR_CLIENT_SECRET"}) {
      unsetenv(name);
    }
    EXPECT_THAT(output, testing::ContainsRegex(R"(\[warning\] The name was not checked)"));
    // The check gives up after 5 s of the system's clock, and says so at the next frame, which a
    // loaded machine can be late with; a check without that limit would hang on.
    EXPECT_LT(TimeOfLine(output, "The name was not checked") - TimeOfLine(output, "begin>>>>"), 8);
    EXPECT_THAT(output, Not(HasSubstr("S3CRET")));
  }
};

// Three refusals, so that the fourth login comes within the 10 s in which a server waits for a
// connection to log in; the later steps of 8 s are the login phase's own test.
TEST_F(LoginFaultTest, RefusedLoginsComeFurtherApartAreToldAndALaterOneLogsIn) {
  RefuseLogins(3);
  const std::string output =
      Play(kLogIn + kToldOfRefusal + "wait SignInNicknameWindow 20\n gone DialogBox\n" +
           kAcceptNickname);
  EXPECT_THAT(output, HasSubstr("(code 1999)"));
  EXPECT_THAT(LoginGaps(), ElementsAre(Waited(1), Waited(2), Waited(4)));
}

TEST_F(LoginFaultTest, TheRefusalDialogLeadsBackToTheStartPage) {
  RefuseLogins(3);
  Play(kLogIn + kToldOfRefusal + "press OnBtnCompleteClick\n gone DialogBox\n sleep 6\n" + kLogIn +
       kAcceptNickname);
  // No attempt came while the start page waited for its button.
  EXPECT_THAT(LoginGaps(), ElementsAre(Waited(1), Waited(2), testing::Gt(6)));
}

// The connection is lost once while the dialog is up, and once under the login that follows; each
// next attempt connects anew, on time, and the dialog stays until a login succeeds.
TEST_F(LoginFaultTest, RetriesAfterALostConnectionConnectAnew) {
  RefuseLogins(3);
  proxy->CutAt(kLoginRequest);
  onSignal = [this] { proxy->Cut(); };
  expectedErrors += "|" + kErrorsOfALoss;
  const std::string output =
      Play(kLogIn + kToldOfRefusal + Signal() + "sleep 1\n wait DialogBox 1\n" +
           "wait SignInNicknameWindow 30\n gone DialogBox\n" + kAcceptNickname);
  EXPECT_THAT(output, Not(HasSubstr("No connection to the server")));
  // A lost attempt is no refusal, so the one after it waits as long as it did.
  EXPECT_THAT(LoginGaps(), ElementsAre(Waited(1), Waited(2), Waited(4), Waited(4)));
  EXPECT_EQ(proxy->Arrivals(kServerSettingsRequest).size(), 3);
  EXPECT_EQ(proxy->PendingFaults(), 0);
}

TEST_F(LoginFaultTest, TheNicknameServiceNeverAnswers) {
  Serve(300, kImmortal);
  httplib::Server neverAccepts;
  NameWithTheCheckDown("127.0.0.1:" + std::to_string(neverAccepts.bind_to_any_port("127.0.0.1")));
}

TEST_F(LoginFaultTest, TheNicknameServiceAnswersWithAnErrorStatus) {
  Serve(300, kImmortal);
  Testing::HttpsService failing(folder.Path() / "certificate.pem");
  failing.server.Post(".*",
                      [](const httplib::Request&, httplib::Response& out) { out.status = 503; });
  NameWithTheCheckDown(failing.Start());
  unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace Drive
