#include "game/flow/censor/censor_text_filter.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/system/data_folder.h"
#include "engine/text/unicode.h"
#include "engine/web/https.h"

namespace Ovanta::CensorTextFilter {
namespace {

constexpr const char* kSuccess = "success";

struct Account {
  std::string host = EnvironmentSetting("OVANTA_CENSOR_HOST").value_or("");
  std::string clientId = EnvironmentSetting("OVANTA_CENSOR_CLIENT_ID").value_or("");
  std::string clientSecret = EnvironmentSetting("OVANTA_CENSOR_CLIENT_SECRET").value_or("");
  std::string token;
};

/// The parser's own message quotes the text, which here may hold the token.
Json ParseTokenReply(const std::string& text) {
  try {
    return ParseJson(text);
  } catch (const JsonError&) {
    return nullptr;
  }
}

Json RequestToken(const Account& account) {
  try {
    return ParseTokenReply(Https::Post({
        .host = account.host,
        .target = "/oauth/2.0/token",
        .contentType = std::string(Https::kFormContentType),
        .body = Https::EncodeForm({{"grant_type", "client_credentials"},
                                   {"client_id", account.clientId},
                                   {"client_secret", account.clientSecret}}),
    }));
  } catch (const Https::Error& failure) {
    // OAuth sends its refusals with an error status.
    Json refusal = ParseTokenReply(failure.body);
    if (!refusal.contains("error_description")) throw;
    return refusal;
  }
}

std::string RequestCensor(const std::string& token, const std::string& text) {
  Account& account = Service<Account>();
  try {
    return Https::Post({
        .host = account.host,
        .target = "/rest/2.0/solution/v1/text_censor/v2/user_defined?" +
                  Https::EncodeForm({{"access_token", token}}),
        .body = Https::EncodeForm({{"text", text}}),
    });
  } catch (const Https::Error& failure) {
    if (failure.status != 0) account.token.clear();
    throw;
  }
}

int ToInt(const JsonReader& json) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(json.Integer(Limits::min(), Limits::max()));
}

/// The elements of the array `key` in each of `objects` that has it, in order.
std::vector<JsonReader> ElementsOf(const std::vector<JsonReader>& objects, std::string_view key) {
  std::vector<JsonReader> elements;
  for (const JsonReader& object : objects) {
    const auto array = object.Find(key);
    if (array) std::ranges::copy(array->Elements(), std::back_inserter(elements));
  }
  return elements;
}

}  // namespace

bool Filter(const std::string& orginStr, std::string& resultStr, std::string& error) {
  Log::Info("begin>>>>>>>>>>");
  std::string token;
  if (GetAccessToken(token, error)) return TextCensor(token, orginStr, resultStr, error);
  resultStr = orginStr;
  return false;
}

bool GetAccessToken(std::string& token, std::string& error) {
  Account& account = Service<Account>();
  token = account.token;
  if (!token.empty()) {
    error = kSuccess;
    return true;
  }
  if (account.host.empty()) {
    error = "No censor host is set";
    return false;
  }

  const Json reply = RequestToken(account);
  if (reply.contains("error_description")) {
    error = reply.at("error_description").dump();
    return false;
  }
  if (!reply.contains("access_token")) throw JsonError("The censor service sent no token");
  token = account.token = JsonReader(reply.at("access_token")).String();
  error.clear();
  return true;
}

bool TextCensor(const std::string& token, const std::string& txtOrgin, std::string& txtFilted,
                std::string& error) {
  const std::string text = RequestCensor(token, txtOrgin);
  Log::Info("{}", text);
  const Json reply = ParseJson(text);
  if (reply.contains("error_msg")) {
    // The token may have expired, and would then fail for the rest of the run.
    Service<Account>().token.clear();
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
  if (ToInt(*conclusion) == kClean || ToInt(*conclusion) == kUndecided) return orginTxt;

  std::vector<JsonReader> found{reply};
  for (const char* key : {"data", "hits", "wordHitPositions", "positions"}) {
    found = ElementsOf(found, key);
  }
  std::u16string text = ToUtf16(orginTxt);
  for (const JsonReader& range : found) {
    const std::vector<JsonReader> ends = range.Elements();
    if (ends.size() == 2) text = Replace(text, {ToInt(ends[0]), ToInt(ends[1])}, u"*");
  }
  return ToUtf8(text);
}

std::u16string Replace(std::u16string_view str, PosRange posRange, std::u16string_view rpStr) {
  std::u16string replaced;
  for (int i = 0; i < std::ssize(str); ++i) {
    replaced += i >= posRange.begin && i <= posRange.end ? rpStr : str.substr(i, 1);
  }
  return replaced;
}

}  // namespace Ovanta::CensorTextFilter
