/// Log lines coloured by their level. Any thread may write.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/disposable.h"
#include "engine/core/handler.h"
#include "engine/core/log.h"
#include "engine/reflect/enum_name.h"
#include "game/prelude.h"

/// A text without arguments is written as it stands; one with arguments is their format.
namespace Ovanta::Util::FLog {

BOOST_DEFINE_ENUM_CLASS(Color, aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey,
                        lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver,
                        teal, white, yellow)

enum class LogLevel { None = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };

inline const std::string Color_Debug = EnumName(Color::yellow);
inline const std::string Color_Info = EnumName(Color::aqua);
inline const std::string Color_Warn = EnumName(Color::fuchsia);
inline const std::string Color_Error = EnumName(Color::red);

constexpr LogLevel Level() { return LogLevel::Debug; }

/// `listener` gets the bare text of every `I`, on the thread that wrote it.
[[nodiscard]] Disposable OnInfoLog(Handler<std::string> listener);

namespace Detail {
template <class... Args>
std::string Text(std::string_view format, const Args&... paras) {
  return sizeof...(Args) == 0 ? std::string(format) : fmt::format(fmt::runtime(format), paras...);
}

void NotifyInfo(const std::string& text);
}  // namespace Detail

template <class... Args>
void Debug(std::string_view color, std::string_view format, const Args&... paras) {
  Log::Info("<color={0}>{1}</color>\n\n", color, Detail::Text(format, paras...));
}

template <class... Args>
void D(std::string_view format, const Args&... paras) {
  Debug(Color_Debug, format, paras...);
}

template <class... Args>
void I(std::string_view format, const Args&... paras) {
  const std::string text = Detail::Text(format, paras...);
  Detail::NotifyInfo(text);
  Debug(Color_Info, text);
}

/// At info level, like every coloured line: the colour is what marks it as a warning.
template <class... Args>
void W(std::string_view format, const Args&... paras) {
  Debug(Color_Warn, format, paras...);
}

template <class... Args>
void E(std::string_view format, const Args&... paras) {
  Log::Write(Log::Level::Error, Detail::Text(format, paras...));
}

/// Only the exception is written, not the text: its message as information, where a stack trace
/// would follow it, and then the exception at error level, which is the one line that counts as an
/// error.
template <class... Args>
void E(const std::exception_ptr& exception, std::string_view = "", const Args&...) {
  Log::Write(Log::Level::Info, Log::Describe(exception));
  Log::Exception(exception);
}

/// For lines that matter only while assets are edited. The game drops them.
template <class... Args>
void Editor(std::string_view /*color*/, std::string_view /*format*/, const Args&...) {}

inline void LogLua(std::string_view msg) { Log::Write(Log::Level::Info, msg); }

}  // namespace Ovanta::Util::FLog
