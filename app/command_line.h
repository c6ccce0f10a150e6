/// The game's options, and the frame of a program that takes them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/vector.h"

namespace Ovanta::App {

struct Options {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<Engine::Vector2Int> size;
  std::string scene = "Game";
  /// The value of the program's operand.
  std::string operand;
};

struct Program {
  std::string name;
  std::string description;
  /// What the help calls the one argument that it needs besides the options; empty for none.
  std::string operand;
};

/// Reads the command line and calls `run`, unless only help or the version was asked for. Returns
/// the exit status. A bad option, and whatever `run` throws, become one line on standard error.
int RunProgram(const Program& program, int argc, const char* const* argv,
               const std::function<int(const Options&)>& run);

}  // namespace Ovanta::App
