/// The client of the outside service that finds rejected words in a text. The environment's
/// OVANTA_CENSOR_HOST, OVANTA_CENSOR_CLIENT_ID and OVANTA_CENSOR_CLIENT_SECRET say where it is and
/// who is asking; without a host nothing is sent, and there is no token.
///
/// `Filter` blocks, and is for a thread of its own: `FilterAside` runs it on one while the frames
/// go on. A failure that the service reports gives false and its `error`. No answer, a stop or an
/// error status throws `Https::Error`, and a malformed answer `JsonError`.
#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"
#include "engine/tasks/task.h"
#include "game/prelude.h"

namespace Ovanta::CensorTextFilter {

/// UTF-16 positions, both included.
struct PosRange {
  int begin = 0;
  int end = 0;
};

/// Who asks the service, and the token that it gave, which is kept until the service reports an
/// error with it. Shared between the main thread, which makes it, and the threads of the checks.
class Account;

/// The run's one. Main thread only.
std::shared_ptr<Account> TheAccount();

/// `resultStr` becomes the text with each rejected character as "*"; on failure, the text as it is.
/// The requests take as long as `stop` lets them.
bool Filter(Account& account, const std::string& orginStr, std::string& resultStr,
            std::string& error, std::stop_token stop);

bool GetAccessToken(Account& account, std::string& token, std::string& error, std::stop_token stop);

bool TextCensor(Account& account, const std::string& token, const std::string& txtOrgin,
                std::string& txtFilted, std::string& error, std::stop_token stop);

/// What `Filter` gave, or what it threw.
struct Verdict {
  bool isChecked = false;
  std::string text;
  std::string error;
  std::exception_ptr failure;
};

/// `Filter` on a thread of its own, stopped when `limit` has passed on the steady clock, which
/// makes it fail, or when `ct` is cancelled, which cancels the task.
Task<Verdict> FilterAside(std::string orginStr, std::chrono::milliseconds limit,
                          CancellationToken ct);

std::string ParseFilterResult(const JsonReader& reply, const std::string& orginTxt);

std::u16string Replace(std::u16string_view str, PosRange posRange, std::u16string_view rpStr);

}  // namespace Ovanta::CensorTextFilter
