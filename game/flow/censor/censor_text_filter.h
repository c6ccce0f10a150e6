/// The client of the outside service that finds rejected words in a text. The environment's
/// OVANTA_CENSOR_HOST, OVANTA_CENSOR_CLIENT_ID and OVANTA_CENSOR_CLIENT_SECRET say where it is and
/// who is asking; without a host nothing is sent, and there is no token.
///
/// Requests block, for at most five seconds each. A failure that the service reports gives false
/// and its `error`. No answer or an error status throws `Https::Error`, and a malformed answer
/// `JsonError`.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/json.h"
#include "game/prelude.h"

namespace Ovanta::CensorTextFilter {

/// UTF-16 positions, both included.
struct PosRange {
  int begin = 0;
  int end = 0;
};

/// `resultStr` becomes the text with each rejected character as "*"; on failure, the text as it is.
bool Filter(const std::string& orginStr, std::string& resultStr, std::string& error);

/// The token is kept until the service reports an error with it.
bool GetAccessToken(std::string& token, std::string& error);

bool TextCensor(const std::string& token, const std::string& txtOrgin, std::string& txtFilted,
                std::string& error);

std::string ParseFilterResult(const JsonReader& reply, const std::string& orginTxt);

std::u16string Replace(std::u16string_view str, PosRange posRange, std::u16string_view rpStr);

}  // namespace Ovanta::CensorTextFilter
