/// The log: lines at three levels, to the terminal and, once opened, to a file. Any thread may
/// write.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Writes `text` as it stands, but for colour tags, which become terminal colours or are dropped.
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The message of a caught exception.
std::string Describe(const std::exception_ptr& error);

/// Writes a caught exception at error level.
void Exception(const std::exception_ptr& error);

/// Runs `action`, logging what it throws, so that one callback cannot stop those after it.
template <class Action>
void Guarded(Action&& action) noexcept {
  try {
    std::forward<Action>(action)();
  } catch (...) {
    Exception(std::current_exception());
  }
}

/// Also writes the log to `path`, which is readable by its owner only. The file found there moves
/// to `path` with ".1", and the file whenever it would outgrow `limit` to ".2"; when the one found
/// cannot move, this run's lines follow it, with a warning. A folder at `path` is left where it is,
/// and the file is the first of `path`.1, `path`.2 and on that is no folder, with a warning that
/// says so. Throws when the file cannot be opened, and then leaves the log as it was. A file that
/// can no longer be written is given up with one warning, and the terminal has every line.
void OpenFile(const std::string& path, std::size_t limit = 16 * 1024 * 1024);

/// Sends every line to `listener` in place of the terminal; an empty listener undoes that.
void Redirect(std::function<void(Level, std::string_view)> listener);

}  // namespace Engine::Log
