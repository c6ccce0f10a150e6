/*
 * Sends a text to a web service and stars out the passages that it objects to. `FilterAside` runs
 * `Filter` on a thread of its own and polls a queue for the verdict until a time limit, so the
 * awaiting task is not blocked by the exchange. `Filter` first gets an access token, from the
 * shared account or by a request, and then has the text checked with it. The token is kept between
 * checks, and dropped when the service refuses, so that the next check asks for a new one. Where
 * no verdict is reached, the original text is handed back.
 */
#include "game/flow/censor/censor_text_filter.h"

#include <limits>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/system/data_folder.h"
#include "engine/tasks/waits.h"
#include "engine/text/unicode.h"
#include "engine/web/https.h"
#include "game/net/socket/concurrent_queue.h"

namespace Ovanta::CensorTextFilter {
namespace {

using Network::ConcurrentQueue;

// Written to `error` after a successful check, so a text in `error` does not by itself mean a
// failure; the returned bool tells.
constexpr const char* kSuccess = "success";

}  // namespace

/// A check's thread reads it, and changes the token under the lock.
class Account {
 public:
  // Gives a copy, since a reference would be read after the lock is released, while another check
  // may be changing the token.
  std::string Token() const {
    const std::scoped_lock lock(_mutex);
    return _token;
  }

  void SetToken(std::string token) {
    const std::scoped_lock lock(_mutex);
    _token = std::move(token);
  }

  const std::string host = EnvironmentSetting("OVANTA_CENSOR_HOST").value_or("");
  const std::string clientId = EnvironmentSetting("OVANTA_CENSOR_CLIENT_ID").value_or("");
  const std::string clientSecret = EnvironmentSetting("OVANTA_CENSOR_CLIENT_SECRET").value_or("");

 private:
  mutable std::mutex _mutex;
  std::string _token;
};

namespace {

struct SharedAccount {
  // Shared, so that a check's thread can hold the account by a reference of its own.
  std::shared_ptr<Account> account = std::make_shared<Account>();
};

/// The parser's own message quotes the text, which here may hold the token.
Json ParseTokenReply(const std::string& text) {
  try {
    return ParseJson(text);
  } catch (const JsonError&) {
    // A null value has no keys, so the callers' `contains` tests are false for it and an
    // unreadable reply counts as one that lacks the field.
    return nullptr;
  }
}

Json RequestToken(const Account& account, std::stop_token stop) {
  try {
    return ParseTokenReply(Https::Post(
        {
            .host = account.host,
            .target = "/oauth/2.0/token",
            .contentType = std::string(Https::kFormContentType),
            .body = Https::EncodeForm({{"grant_type", "client_credentials"},
                                       {"client_id", account.clientId},
                                       {"client_secret", account.clientSecret}}),
        },
        std::move(stop)));
  } catch (const Https::Error& failure) {
    // OAuth sends its refusals with an error status.
    Json refusal = ParseTokenReply(failure.body);
    // Only a refusal with a description becomes a reply, which `GetAccessToken` turns into an
    // error text. Any other failure goes on as the original exception.
    if (!refusal.contains("error_description")) throw;
    return refusal;
  }
}

std::string RequestCensor(Account& account, const std::string& token, const std::string& text,
                          std::stop_token stop) {
  try {
    return Https::Post(
        {
            .host = account.host,
            .target = "/rest/2.0/solution/v1/text_censor/v2/user_defined?" +
                      Https::EncodeForm({{"access_token", token}}),
            .body = Https::EncodeForm({{"text", text}}),
        },
        std::move(stop));
  } catch (const Https::Error& failure) {
    // A failure that carries a status drops the token; one with status 0 leaves it for the next
    // check.
    if (failure.status != 0) account.SetToken("");
    throw;
  }
}

int ToInt(const JsonReader& json) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(json.Integer(Limits::min(), Limits::max()));
}

/// The elements of the array `key` in each of `objects` that has it, in order.
std::vector<JsonReader> ElementsOf(const std::vector<JsonReader>& objects, std::string_view key) {
  // Goes one level down and flattens it: two objects with arrays of 2 and 3 elements give 5, and
  // an object without the key adds none.
  std::vector<JsonReader> elements;
  for (const JsonReader& object : objects) {
    const auto array = object.Find(key);
    if (array) std::ranges::copy(array->Elements(), std::back_inserter(elements));
  }
  return elements;
}

}  // namespace

std::shared_ptr<Account> TheAccount() { return Service<SharedAccount>().account; }

bool Filter(Account& account, const std::string& orginStr, std::string& resultStr,
            std::string& error, std::stop_token stop) {
  Log::Info("begin>>>>>>>>>>");
  std::string token;
  // The stop token is copied here and moved only into the second call, since both exchanges must
  // be stoppable.
  if (GetAccessToken(account, token, error, stop)) {
    return TextCensor(account, token, orginStr, resultStr, error, std::move(stop));
  }
  resultStr = orginStr;
  return false;
}

bool GetAccessToken(Account& account, std::string& token, std::string& error,
                    std::stop_token stop) {
  token = account.Token();
  if (!token.empty()) {
    error = kSuccess;
    return true;
  }
  if (account.host.empty()) {
    // A missing setting is reported through `error`, before any request is made, and not by an
    // exception.
    error = "No censor host is set";
    return false;
  }

  const Json reply = RequestToken(account, std::move(stop));
  if (reply.contains("error_description")) {
    // `dump` gives the JSON form, so a string keeps its quotes.
    error = reply.at("error_description").dump();
    return false;
  }
  if (!reply.contains("access_token")) throw JsonError("The censor service sent no token");
  token = JsonReader(reply.at("access_token")).String();
  account.SetToken(token);
  error.clear();
  return true;
}

bool TextCensor(Account& account, const std::string& token, const std::string& txtOrgin,
                std::string& txtFilted, std::string& error, std::stop_token stop) {
  // There are two ways to fail: a failed exchange leaves by exception, while a reply that holds an
  // error message returns false with the original text.
  const std::string text = RequestCensor(account, token, txtOrgin, std::move(stop));
  Log::Info("{}", text);
  const Json reply = ParseJson(text);
  if (reply.contains("error_msg")) {
    // The token may have expired, and would then fail for the rest of the run.
    account.SetToken("");
    txtFilted = txtOrgin;
    error = reply.at("error_msg").dump();
    return false;
  }
  txtFilted = ParseFilterResult(JsonReader(reply), txtOrgin);
  error = kSuccess;
  return true;
}

std::string ParseFilterResult(const JsonReader& reply, const std::string& orginTxt) {
  constexpr int kClean = 1;
  constexpr int kUndecided = 4;
  const auto conclusion = reply.Find("conclusionType");
  if (!conclusion) throw JsonError("The censor service sent no conclusion");
  // These two conclusions leave the text as it is; with any other, the reported positions are
  // starred out.
  if (ToInt(*conclusion) == kClean || ToInt(*conclusion) == kUndecided) return orginTxt;

  std::vector<JsonReader> found{reply};
  // Each key goes one level deeper, from the reply to its data, their hits, the word positions of
  // these, and at last the single ranges.
  for (const char* key : {"data", "hits", "wordHitPositions", "positions"}) {
    found = ElementsOf(found, key);
  }
  // The positions are applied to UTF-16 units, not to bytes: a common Chinese character is one
  // unit, but three bytes in UTF-8.
  std::u16string text = ToUtf16(orginTxt);
  for (const JsonReader& range : found) {
    const std::vector<JsonReader> ends = range.Elements();
    // One star stands for one unit, so the length stays the same and the ranges that follow still
    // fit. A range without exactly two ends is passed over.
    if (ends.size() == 2) text = Replace(text, {ToInt(ends[0]), ToInt(ends[1])}, u"*");
  }
  return ToUtf8(text);
}

Task<Verdict> FilterAside(std::string orginStr, std::chrono::milliseconds limit,
                          CancellationToken ct) {
  ConcurrentQueue<Verdict> verdicts;
  // Declared after the queue, so that however this task ends, the thread is stopped and joined
  // before the queue goes. A stop ends its exchange at once, so the join takes no time.
  const std::jthread check([&verdicts, orginStr, account = TheAccount()](std::stop_token stop) {
    Verdict verdict;
    try {
      // An exception that left the thread's function would end the program, so it travels in the
      // verdict instead. Either way one verdict is queued, and the waiting task need not run into
      // its limit.
      verdict.isChecked = Filter(*account, orginStr, verdict.text, verdict.error, std::move(stop));
    } catch (...) {
      verdict.text = orginStr;
      verdict.failure = std::current_exception();
    }
    verdicts.Enqueue(std::move(verdict));
  });
  const auto deadline = Time::SteadyNow() + limit;
  std::optional<Verdict> verdict;
  co_await Until(
      [&] {
        // The queue is asked before the clock, so an answer that is there at the deadline still
        // counts.
        verdict = verdicts.TryDequeue();
        return verdict || Time::SteadyNow() >= deadline;
      },
      std::move(ct));
  if (verdict) co_return std::move(*verdict);
  // Counted as a double, so that a limit of 1500 ms reads as 1.5 s.
  const auto seconds = std::chrono::duration<double>(limit).count();
  co_return Verdict{
      .text = orginStr,
      .failure = std::make_exception_ptr(std::runtime_error(
          fmt::format("The censor service gave no answer within {} s", seconds))),
  };
}

std::u16string Replace(std::u16string_view str, PosRange posRange, std::u16string_view rpStr) {
  std::u16string replaced;
  // Both ends are included: {1, 2} turns "abcd" into "a**d". `rpStr` is added once for each unit
  // in the range, not once for the whole. Ends outside the text match nothing beyond it, and a
  // range whose begin lies after its end replaces nothing.
  for (int i = 0; i < std::ssize(str); ++i) {
    replaced += i >= posRange.begin && i <= posRange.end ? rpStr : str.substr(i, 1);
  }
  return replaced;
}

}  // namespace Ovanta::CensorTextFilter
