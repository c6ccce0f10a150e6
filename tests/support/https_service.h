/// A web service on the loopback address, with a certificate of its own making that the game's
/// web requests trust through SSL_CERT_FILE. Header only, since few tests link the web server.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>

namespace Testing {

class HttpsService {
 public:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  /// Writes the certificate to `trusted`, and has SSL_CERT_FILE name it.
  explicit HttpsService(std::filesystem::path trusted) : _trusted(std::move(trusted)) {
    setenv("SSL_CERT_FILE", _trusted.c_str(), 1);
  }

  ~HttpsService() {
    if (!_thread.joinable()) return;
    server.stop();
    _thread.join();
  }

  /// Call once the handlers are in place. Gives the host, with its port.
  std::string Start() {
    const int port = server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    return "127.0.0.1:" + std::to_string(port);
  }

  const std::filesystem::path& Trusted() const { return _trusted; }

 private:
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

  const std::filesystem::path _trusted;
  const Owned<EVP_PKEY> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  const Owned<X509> _certificate = MakeCertificate();

 public:
  httplib::SSLServer server{_certificate.get(), _key.get()};

 private:
  std::thread _thread;
};

}  // namespace Testing
