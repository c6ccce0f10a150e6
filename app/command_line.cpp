/*
 * Turns the command line into Options and runs a program with them, mapping each outcome to an
 * exit status. AddOptions ties each option to a field, with ParseSize checking the window's size
 * during the parse. RunProgram then calls the program inside the same try block, so errors from
 * parsing and from running are both printed there.
 */
#include "app/command_line.h"

#include <charconv>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Ovanta::App {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

// The whole text must be a number in range. Empty or overflowing text also leaves the pointer at
// the end, but side is then still 0 and the range check turns it down.
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
  return isNumber && side >= kShortestSide && side <= kLongestSide ? std::optional(side)
                                                                   : std::nullopt;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. The error is a CLI::ParseError, so it ends as bad usage.
Engine::Vector2Int ParseSize(std::string_view text) {
  if (const auto cross = text.find('x'); cross != text.npos) {
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}, not \"{}\"",
                                                   kShortestSide, kLongestSide, text));
}

// The callbacks hold references to options and run during the parse, so options has to outlive it.
void AddOptions(CLI::App& parser, const Program& program, Options& options) {
  parser.set_version_flag("--version", program.name + " " OVANTA_VERSION);
  parser
      .add_option_function<std::string>(
          "--data-dir", [&](const std::string& folder) { options.dataFolder = folder; },
          "Where settings, the account and the log are kept (default: $XDG_DATA_HOME/ovanta)")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& size) { options.size = ParseSize(size); },
          "The window's size (default: 540x960, or what fits the display)")
      ->type_name("WxH");
  parser.add_option("--scene", options.scene, "The scene to open (default: Game)")
      ->type_name("NAME");
  // A name without dashes makes a positional argument, and leaving it out is a parse error.
  if (!program.operand.empty()) parser.add_option(program.operand, options.operand)->required();
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv,
               const std::function<int(const Options&)>& run) {
  Options options;
  CLI::App parser(program.description, program.name);
  AddOptions(parser, program, options);
  try {
    parser.parse(argc, argv);
    return run(options);
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << fmt::format("{}: {} (see --help)\n", program.name, error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    std::cerr << fmt::format("{}: {}\n", program.name, error.what());
    return kFailure;
  }
}

}  // namespace Ovanta::App
