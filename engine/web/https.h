/// A blocking HTTPS client, for a thread of its own: an exchange lasts until it is answered or its
/// owner stops it, which it may do at any moment. It verifies the server against the system's
/// certificates, or against the file that the environment's SSL_CERT_FILE names.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

namespace Engine::Https {

/// No answer, or one whose status is not a success. The message holds neither the query nor the
/// body, since those can carry secrets.
class Error : public std::runtime_error {
 public:
  Error(const std::string& message, long status, std::string body)
      : std::runtime_error(message), status(status), body(std::move(body)) {}

  /// 0 when no whole answer came.
  long status;
  std::string body;
};

struct Request {
  /// With a port, unless that is 443.
  std::string host;
  /// The path and the query.
  std::string target;
  /// Empty to send none.
  std::string contentType;
  std::string body;
};

inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

/// The body of the answer. Redirections are not followed. Throws `Error`, also as soon as `stop` is
/// requested, which ends the exchange at once wherever it waits, its name lookup included. There
/// is no other limit: a server that never answers holds it until then.
std::string Post(const Request& request, std::stop_token stop);

/// Whether a stop ends a name lookup at once too. A web library without asynchronous lookups makes
/// the stop, and so whoever waits for the exchange's thread, wait until the name server answers or
/// the lookup gives up.
bool StopsNameLookups();

/// "name=value&name=value", escaped for a form's body or a query.
std::string EncodeForm(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

}  // namespace Engine::Https
