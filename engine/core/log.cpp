#include "engine/core/log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Log {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPattern = "%H:%M:%S.%e [%^%l%$] %v";

/// The file of this run. What was there before moves to the same name with ".1", which keeps the
/// log of a run that crashed for the whole of the next run. A file that outgrows the limit moves to
/// ".2", over this run's older part, so that a flood of lines takes no more than twice the limit
/// beside the previous run's log. Each line goes to the file in one piece or not at all: a write
/// that fails, as on a full disk, is cut back to the last whole line, and the file is given up.
class RotatingFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  RotatingFile(fs::path path, std::size_t limit) : _path(std::move(path)), _limit(limit) {
    std::error_code missing;
    // A folder of that name is somebody else's, and stays where it is. The log goes on beside it,
    // under the first numbered name that is no folder, which every later run finds again as long
    // as the folder stays, with the previous run's log beside it in turn.
    if (fs::is_directory(_path, missing)) {
      const fs::path inTheWay = _path;
      for (int number = 1; fs::is_directory(_path, missing); ++number) {
        _path = fmt::format("{}.{}", inTheWay.string(), number);
      }
      _note = fmt::format("A folder is in the way of the log at {}, so it goes to {}",
                          inTheWay.string(), _path.string());
    }
    std::error_code kept;
    SetAside(".1", kept);
    if (kept) {
      // Appending keeps the previous run's lines, where a fresh file would throw them away.
      AddNote(
          fmt::format("The previous run's log could not be moved to {}.1, so this run's follows "
                      "it in the same file: {}",
                      _path.string(), kept.message()));
      Open(/*isAppending=*/true);
      return;
    }
    // What is left of the run before that one is of no more use.
    fs::remove(_path.string() + ".2", missing);
    Open(/*isAppending=*/false);
  }

  ~RotatingFile() override { Close(); }

  /// What the opening has to tell, once the log can take it.
  const std::string& Note() const { return _note; }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    if (_file < 0) return;
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    if (_size > 0 && _size + line.size() > _limit) Rotate();
    if (_file >= 0) WriteLine({line.data(), line.size()});
  }

  void flush_() override {}

 private:
  void SetAside(const char* suffix, std::error_code& failure) {
    std::error_code missing;
    if (fs::symlink_status(_path, missing).type() == fs::file_type::not_found) return;
    fs::rename(_path, _path.string() + suffix, failure);
  }

  void Open(bool isAppending) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (isAppending ? O_APPEND : O_TRUNC);
    _file = open(_path.c_str(), flags, 0600);
    if (_file < 0) throw std::runtime_error(std::strerror(errno));
    struct stat status{};
    _size = fstat(_file, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    // A file system that keeps no modes still takes the lines, and the file is kept.
    if (fchmod(_file, 0600) != 0 && !_isModeRefused) {
      _isModeRefused = true;
      Warning("The log {} may be readable by others: {}", _path.string(), std::strerror(errno));
    }
  }

  void Close() {
    if (_file >= 0) close(std::exchange(_file, -1));
  }

  void AddNote(const std::string& note) { _note += (_note.empty() ? "" : "; ") + note; }

  void WriteLine(std::string_view line) {
    for (std::string_view rest = line; !rest.empty();) {
      const ssize_t written = write(_file, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        std::string reason = written < 0 ? std::strerror(errno) : "nothing was written";
        // What part of the line went in comes out again, so the file ends on a whole line.
        if (ftruncate(_file, static_cast<off_t>(_size)) != 0) {
          reason += ", and its last line may be cut short";
        }
        return GiveUp(reason);
      }
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    _size += line.size();
  }

  void Rotate() {
    Close();
    std::error_code refused;
    SetAside(".2", refused);
    if (refused) {
      // The file grows on, rather than lose what it holds.
      _limit = static_cast<std::size_t>(-1);
    }
    try {
      Open(/*isAppending=*/static_cast<bool>(refused));
    } catch (const std::exception& error) {
      GiveUp(error.what());
    }
  }

  /// A disk that went read-only or full: the terminal still has every line, and the game goes on.
  void GiveUp(const std::string& reason) {
    Close();
    Warning("The log cannot be written to {} any more, and goes to the terminal alone: {}",
            _path.string(), reason);
  }

  fs::path _path;
  std::size_t _limit;
  std::size_t _size = 0;  ///< Counted, which spares a look at the file for each line.
  int _file = -1;         ///< Closed for good, once a line could not be written or the file opened.
  bool _isModeRefused = false;  ///< Told once.
  std::string _note;
};

/// The library's own report of a failure would reach the player's terminal in its own words; the
/// file tells its failures itself, and a terminal that takes no more lines has nobody to tell.
void Unreported(const std::string& /*failure*/) {}

struct Outputs {
  Outputs() {
    terminal.set_pattern(kPattern);
    terminal.set_error_handler(&Unreported);
  }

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
  outputs.file = std::make_unique<spdlog::logger>("file", sink);
  outputs.file->set_pattern(kPattern);
  outputs.file->set_error_handler(&Unreported);
  if (!sink->Note().empty()) Warning("{}", sink->Note());
}

void Redirect(std::function<void(Level, std::string_view)> listener) {
  Outputs& outputs = TheOutputs();
  const std::scoped_lock lock(outputs.mutex);
  outputs.listener = std::move(listener);
}

}  // namespace Engine::Log
