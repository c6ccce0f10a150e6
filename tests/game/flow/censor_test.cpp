#include <thread>

#include <httplib.h>
#include <openssl/pem.h>

#include "engine/web/https.h"
#include "game/flow/censor/censor_text_filter.h"
#include "tests/support/engine_test.h"

namespace Ovanta::CensorTextFilter {
namespace {

using testing::Each;
using testing::HasSubstr;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A service on the loopback address, with a certificate of its own making.
class CensorTest : public Testing::EngineTest {
 protected:
  CensorTest() {
    _service.Post("/oauth/2.0/token", [this](const httplib::Request& in, httplib::Response& out) {
      const bool isKnown =
          in.body == "grant_type=client_credentials&client_id=ID&client_secret=S3CRET";
      out.status = isKnown ? 200 : 401;
      out.body = isKnown ? R"({"access_token": "T0KEN)" + std::to_string(++tokens) + R"("})"
                         : R"({"error_description": "unknown client"})";
    });
    _service.Post("/rest/2.0/solution/v1/text_censor/v2/user_defined",
                  [this](const httplib::Request& in, httplib::Response& out) {
                    const bool hasExpired =
                        in.get_param_value("access_token") == "T0KEN1" && expireFirst;
                    out.body = hasExpired                         ? R"({"error_msg": "expired"})"
                               : in.body == "text=a%26%E5%9D%8Fb" ? kRejection
                                                                  : R"({"conclusionType": 1})";
                  });
    const int port = _service.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _service.listen_after_bind(); });
    while (!_service.is_running()) std::this_thread::yield();

    setenv("SSL_CERT_FILE", _trusted.c_str(), 1);
    setenv("OVANTA_CENSOR_HOST", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
    setenv("OVANTA_CENSOR_CLIENT_ID", "ID", 1);
    setenv("OVANTA_CENSOR_CLIENT_SECRET", "S3CRET", 1);
  }

  ~CensorTest() override {
    _service.stop();
    _thread.join();
    unsetenv("OVANTA_CENSOR_HOST");
    EXPECT_THAT(log.TakeInfos(), Each(Not(AnyOf(HasSubstr("S3CRET"), HasSubstr("T0KEN")))));
  }

  std::atomic<int> tokens = 0;
  std::atomic<bool> expireFirst = false;
  std::string result;
  std::string error;

 private:
  static constexpr const char* kRejection = R"({"conclusionType": 2,
      "data": [{"hits": [{"wordHitPositions": [{"positions": [[2, 3], [90, 99]]}]}]}]})";

  Owned<X509> MakeCertificate() const {
    Owned<X509> made(X509_new(), X509_free);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(made.get(), X509_get_subject_name(made.get()));
    X509_gmtime_adj(X509_getm_notBefore(made.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(made.get()), 3600);
    X509_set_pubkey(made.get(), _key.get());
    X509_sign(made.get(), _key.get(), EVP_sha256());
    PEM_write_bio_X509(Owned<BIO>(BIO_new_file(_trusted.c_str(), "w"), BIO_free_all).get(),
                       made.get());
    return made;
  }

  const std::filesystem::path _trusted = assets.Path() / "certificate.pem";
  const Owned<EVP_PKEY> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  const Owned<X509> _certificate = MakeCertificate();
  httplib::SSLServer _service{_certificate.get(), _key.get()};
  std::thread _thread;
};

TEST_F(CensorTest, MasksWhatIsRejectedAndKeepsItsToken) {
  EXPECT_TRUE(Filter("a&坏b", result, error));
  EXPECT_EQ(result, "a&**");
  EXPECT_TRUE(Filter("Eel", result, error));
  EXPECT_EQ(result, "Eel");
  EXPECT_EQ(tokens, 1);
}

TEST_F(CensorTest, AnExpiredTokenIsReplacedAtTheNextCall) {
  expireFirst = true;
  EXPECT_FALSE(Filter("a&坏b", result, error));
  EXPECT_EQ(result, "a&坏b");
  EXPECT_TRUE(Filter("a&坏b", result, error));
  EXPECT_EQ(result, "a&**");
}

TEST_F(CensorTest, WithoutAHostOrTheRightSecretTheNameIsKept) {
  setenv("OVANTA_CENSOR_CLIENT_SECRET", "other", 1);
  EXPECT_FALSE(Filter("Eel", result, error));
  EXPECT_THAT(error, HasSubstr("unknown client"));

  runtime.emplace();
  unsetenv("OVANTA_CENSOR_HOST");
  EXPECT_FALSE(Filter("Ray", result, error));
  EXPECT_EQ(result, "Ray");
}

TEST_F(CensorTest, AnUntrustedServerNeverSeesTheSecret) {
  unsetenv("SSL_CERT_FILE");
  EXPECT_THROW(Filter("Eel", result, error), Engine::Https::Error);
  EXPECT_EQ(tokens, 0);
}

TEST_F(CensorTest, AServerThatNeverAnswersIsGivenUpAndAnErrorStatusThrows) {
  EXPECT_THAT(
      [] { Https::Post({.host = getenv("OVANTA_CENSOR_HOST"), .target = "/no?T0KEN"}); },
      testing::ThrowsMessage<Https::Error>(AllOf(HasSubstr("404"), Not(HasSubstr("T0KEN")))));

  httplib::Server neverAccepts;
  const std::string host =
      "127.0.0.1:" + std::to_string(neverAccepts.bind_to_any_port("127.0.0.1"));
  EXPECT_THAT([&] { Https::Post({.host = host, .timeout = std::chrono::milliseconds(200)}); },
              testing::ThrowsMessage<Https::Error>(HasSubstr("Timeout")));
}

}  // namespace
}  // namespace Ovanta::CensorTextFilter
