/*
 * Turns the code of an answer into an exception, and codes into names and messages. `IsNotError`
 * picks the exception type, whose constructor fetches its text from `KnownMessage`, so a new known
 * code needs a case in both switches.
 */
#include "game/net/protocol/server_errors.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/core.h>

namespace Ovanta::Network {

using Client::ServerErrorCode;
using enum ServerErrorCode;

void Client::ErrorCodeAssertion::IsNotError(int code) {
  using namespace Exceptions;
  switch (static_cast<ServerErrorCode>(code)) {
    case None:
      return;
    case AccountInvalid:
      throw AccountInvalidException();
    // `SeasonOver` has the same number, 1002, and so ends here too; a case of its own would be a
    // duplicate and not compile.
    case AccountNotExist:
      throw AccountNotExistException();
    case SeasonNotExist:
      throw SeasonNotExistException();
    case BodyDataNotExist:
      throw BodyDataNotExistException();
    case UserIsDeadInSeason:
      throw UserIsDeadInSeasonException();
    case UserIsNotInSeason:
      throw UserIsNotInSeasonException();
    case SummaryEndError:
      throw SummaryEndErrorException();
    default:
      // Keeps the number: 30 arrives as an `UnknownClientException` whose `errCode` is 30, which
      // `GetErrorCode` still maps to `ConnectionLost`.
      throw UnknownClientException(code);
  }
}

std::string Exceptions::ClientSessionException::ToString() const {
  return fmt::format("服务端通信异常，错误码:{}, msg:{}", errCode, what());
}

ServerErrorCode Exceptions::GetErrorCode(const ClientSessionException& exception) {
  const auto code = static_cast<ServerErrorCode>(exception.errCode);
  // The null passed in comes back for a value without a described name, so 1007 gives
  // `SummaryEndError` and 4242 gives `Unknown`.
  return boost::describe::enum_to_string(code, nullptr) != nullptr ? code : Unknown;
}

const char* Exceptions::KnownMessage(ServerErrorCode code) {
  switch (code) {
    case AccountInvalid:
      return "账号无效";
    case AccountNotExist:
      return "账号不存在";
    case SeasonNotExist:
      return "赛季不存在";
    case BodyDataNotExist:
      return "身体数据不存在";
    case UserIsDeadInSeason:
      return "用户在赛季中已挂掉";
    case UserIsNotInSeason:
      return "玩家不处于当前赛季中";
    case SummaryEndError:
      return "更新结算标记失败";
    default:
      // Empty rather than null, because the exception's constructor makes a `std::string` of it.
      return "";
  }
}

}  // namespace Ovanta::Network
