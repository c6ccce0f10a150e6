/// The error codes of answers, and the exceptions that stand for them.
#pragma once

#include <stdexcept>
#include <string>

#include <boost/describe/enum.hpp>

namespace Ovanta::Network::Client {

enum class ServerErrorCode {
  None = 0,
  AccountInvalid = 1001,
  AccountNotExist = 1002,
  SeasonOver = 1002,
  SeasonNotExist = 1003,
  BodyDataNotExist = 1004,
  UserIsDeadInSeason = 1005,
  UserIsNotInSeason = 1006,
  SummaryEndError = 1007,
  /// These are the client's own. A request that is sent ends with one of them when its frame
  /// cannot go out, or when its connection ends before the answer comes.
  SerializeError = 10,
  SendError = 11,
  DeserializeError = 20,
  ConnectionLost = 30,
  Unknown = -9999,
};
BOOST_DESCRIBE_ENUM(ServerErrorCode, None, AccountInvalid, AccountNotExist, SeasonNotExist,
                    BodyDataNotExist, UserIsDeadInSeason, UserIsNotInSeason, SummaryEndError,
                    SerializeError, SendError, DeserializeError, ConnectionLost, Unknown)

namespace ErrorCodeAssertion {
/// Returns for 0, and throws the `ClientSessionException` of any other code.
void IsNotError(int code);
}  // namespace ErrorCodeAssertion

}  // namespace Ovanta::Network::Client

namespace Ovanta::Network::Exceptions {

class ClientSessionException : public std::runtime_error {
 public:
  explicit ClientSessionException(int errCode, const std::string& message = "A request failed")
      : std::runtime_error(message), errCode(errCode) {}

  std::string ToString() const;

  int errCode;
};

template <Client::ServerErrorCode kCode>
class KnownClientException final : public ClientSessionException {
 public:
  KnownClientException();
};

using AccountInvalidException = KnownClientException<Client::ServerErrorCode::AccountInvalid>;
using AccountNotExistException = KnownClientException<Client::ServerErrorCode::AccountNotExist>;
using SeasonNotExistException = KnownClientException<Client::ServerErrorCode::SeasonNotExist>;
using BodyDataNotExistException = KnownClientException<Client::ServerErrorCode::BodyDataNotExist>;
using UserIsDeadInSeasonException =
    KnownClientException<Client::ServerErrorCode::UserIsDeadInSeason>;
using UserIsNotInSeasonException = KnownClientException<Client::ServerErrorCode::UserIsNotInSeason>;
using SummaryEndErrorException = KnownClientException<Client::ServerErrorCode::SummaryEndError>;

class UnknownClientException final : public ClientSessionException {
 public:
  explicit UnknownClientException(int errCode) : ClientSessionException(errCode, "未知错误") {}
};

/// `Unknown` for a code that has no name.
Client::ServerErrorCode GetErrorCode(const ClientSessionException& exception);

/// Empty for a code without an exception of its own.
const char* KnownMessage(Client::ServerErrorCode code);

template <Client::ServerErrorCode kCode>
KnownClientException<kCode>::KnownClientException()
    : ClientSessionException(static_cast<int>(kCode), KnownMessage(kCode)) {}

}  // namespace Ovanta::Network::Exceptions
