#include "engine/core/log.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include <spdlog/details/file_helper.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

namespace Engine::Log {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPattern = "%H:%M:%S.%e [%^%l%$] %v";

/// The file of this run. What was there before moves to the same name with ".1", which keeps the
/// log of a run that crashed for the whole of the next run. A file that outgrows the limit moves to
/// ".2", over this run's older part, so that a flood of lines takes no more than twice the limit
/// beside the previous run's log.
class RotatingFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  RotatingFile(fs::path path, std::size_t limit) : _path(std::move(path)), _limit(limit) {
    // Only a file that was set aside is overwritten: a folder that takes no rename keeps it, and
    // this run logs to the terminal alone.
    SetAside(".1");
    // What is left of the run before that one is of no more use.
    std::error_code missing;
    fs::remove(_path.string() + ".2", missing);
    Open();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    if (_isLost) return;
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    if (_size > 0 && _size + line.size() > _limit) Rotate();
    if (_isLost) return;
    _file.write(line);
    _size += line.size();
  }

  void flush_() override {
    if (!_isLost) _file.flush();
  }

 private:
  void SetAside(const char* suffix) {
    std::error_code missing;
    if (fs::symlink_status(_path, missing).type() == fs::file_type::not_found) return;
    fs::rename(_path, _path.string() + suffix);
  }

  void Open() {
    _file.open(_path.string(), /*truncate=*/true);
    _size = 0;
    // A file system that keeps no modes still takes the lines, and the file is kept.
    std::error_code refused;
    fs::permissions(_path, fs::perms::owner_read | fs::perms::owner_write, refused);
    if (refused && !_isModeRefused) {
      _isModeRefused = true;
      Warning("The log {} may be readable by others: {}", _path.string(), refused.message());
    }
  }

  void Rotate() {
    _file.close();
    try {
      try {
        SetAside(".2");
      } catch (const fs::filesystem_error&) {
        // The file grows on, rather than lose what it holds.
        _limit = static_cast<std::size_t>(-1);
        _file.open(_path.string());
        return;
      }
      Open();
    } catch (const std::exception& error) {
      // A disk that went read-only takes neither. The terminal still has every line, and the
      // game goes on.
      _isLost = true;
      Warning("The log cannot be written to {} any more, and goes to the terminal alone: {}",
              _path.string(), error.what());
    }
  }

  fs::path _path;
  std::size_t _limit;
  std::size_t _size = 0;  ///< Counted, which spares a look at the file for each line.
  spdlog::details::file_helper _file;
  bool _isLost = false;         ///< Closed for good, once it could not be opened again.
  bool _isModeRefused = false;  ///< Told once.
};

struct Outputs {
  Outputs() { terminal.set_pattern(kPattern); }

  std::recursive_mutex mutex;
  spdlog::logger terminal{"terminal", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::unique_ptr<spdlog::logger> file;
  std::function<void(Level, std::string_view)> listener;
  bool colours = isatty(STDERR_FILENO) != 0;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

std::string_view TerminalColour(std::string_view name) {
  if (name == "red") return "\033[31m";
  if (name == "green") return "\033[32m";
  if (name == "yellow") return "\033[33m";
  if (name == "fuchsia") return "\033[35m";
  if (name == "aqua") return "\033[36m";
  return "";
}

/// Replaces the colour tags, and drops control characters: lines quote texts from the network.
std::string Render(std::string_view text, bool colours) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::string line;
  while (!text.empty()) {
    if (const auto end = text.starts_with(kOpen) ? text.find('>') : text.npos; end != text.npos) {
      if (colours) line += TerminalColour(text.substr(kOpen.size(), end - kOpen.size()));
      text.remove_prefix(end + 1);
    } else if (text.starts_with(kClose)) {
      if (colours) line += "\033[0m";
      text.remove_prefix(kClose.size());
    } else {
      const auto byte = static_cast<unsigned char>(text.front());
      if (byte >= ' ' || byte == '\n' || byte == '\t') line += text.front();
      text.remove_prefix(1);
    }
  }
  while (line.ends_with('\n')) line.pop_back();
  return line;
}

}  // namespace

void Write(Level level, std::string_view text) {
  const auto severity = level == Level::Error     ? spdlog::level::err
                        : level == Level::Warning ? spdlog::level::warn
                                                  : spdlog::level::info;
  Outputs& outputs = TheOutputs();
  const std::scoped_lock lock(outputs.mutex);
  if (outputs.file) outputs.file->log(severity, Render(text, false));
  if (outputs.listener) {
    outputs.listener(level, text);
  } else {
    outputs.terminal.log(severity, Render(text, outputs.colours));
  }
}

std::string Describe(const std::exception_ptr& error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

void Exception(const std::exception_ptr& error) { Write(Level::Error, Describe(error)); }

void OpenFile(const std::string& path, std::size_t limit) {
  auto sink = std::make_shared<RotatingFile>(path, limit);

  Outputs& outputs = TheOutputs();
  const std::scoped_lock lock(outputs.mutex);
  outputs.file = std::make_unique<spdlog::logger>("file", std::move(sink));
  outputs.file->set_pattern(kPattern);
  outputs.file->flush_on(spdlog::level::info);
}

void Redirect(std::function<void(Level, std::string_view)> listener) {
  Outputs& outputs = TheOutputs();
  const std::scoped_lock lock(outputs.mutex);
  outputs.listener = std::move(listener);
}

}  // namespace Engine::Log
