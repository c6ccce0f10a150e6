// ovanta-fuzz --target=wire|body|table [libFuzzer's options] [CORPUS_FOLDER... | INPUT_FILE...]

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>

#include "engine/core/log.h"
#include "tests/fuzz/target.h"
#include "tests/support/temp_folder.h"

// Supplied by libFuzzer for custom mutators: changes `data` in place, may grow it up to `most`
// bytes, and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

namespace {

using namespace Ovanta::Fuzz;
namespace Log = Engine::Log;

/// Never freed: libFuzzer leaves through `exit`, when the engine's own statics may be gone.
ITarget* target = nullptr;

// `_Exit` runs no static destructors and no exit handlers, so a failure during start-up ends at
// once with code 2.
[[noreturn]] void Fail(std::string_view message) {
  fmt::print(stderr, "{}\n", message);
  std::_Exit(2);
}

// An argument must match as a whole, and the first match wins. The map holds functions, so only
// the chosen target is ever built.
std::unique_ptr<ITarget> ChooseTarget(const std::vector<char*>& arguments) {
  const std::map<std::string_view, std::unique_ptr<ITarget> (*)()> makers{
      {"--target=wire", MakeWireTarget},
      {"--target=body", MakeBodyTarget},
      {"--target=table", MakeTableTarget}};
  for (const char* argument : arguments) {
    if (makers.contains(argument)) return makers.at(argument)();
  }
  Fail("Name what to fuzz: --target=wire, --target=body or --target=table");
}

/// A seed that is refused would leave the deep code untried, and nobody would notice.
void WriteSeeds(const Testing::TempFolder& folder) {
  int count = 0;
  for (const std::string& seed : target->Seeds()) {
    // Runs before the file is written. An exception is not caught here and ends the program, as
    // does an error in the log while the first redirection is in place.
    target->Run(seed);
    folder.Write(std::to_string(++count), seed);
  }
}

/// Byte flips rarely turn one number in a JSON text into another, let alone an extreme one.
bool SwapNumber(std::string& text, std::minstd_rand& random) {
  // Reaches the limits of int and float and goes past them. The last two entries are no numbers,
  // so a value's type can change as well.
  constexpr std::array kNumbers{"0",     "-1",         "0.0",         "0.5",     "-3.0", "180",
                                "99999", "2147483647", "-2147483648", "1e-40",   "1e19", "-1e30",
                                "3e38",  "1e39",       "1e308",       "\"NaN\"", "null"};
  // The added one allows for an empty text, where a remainder by zero would be undefined.
  const std::size_t digit = text.find_first_of("0123456789", random() % (text.size() + 1));
  if (digit == std::string::npos) return false;
  // Widens the digit found to its whole number: in `{"a":-12.5e3}` the span runs from the minus
  // sign to the 3. If the number opens the text, npos + 1 wraps to 0, and if it ends the text,
  // `replace` stops at the end.
  const std::size_t start = text.find_last_not_of("0123456789.-", digit) + 1;
  const std::size_t end = text.find_first_not_of("0123456789.-e", digit);
  text.replace(start, end - start, kNumbers[random() % kNumbers.size()]);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Static, because libFuzzer goes on reading the argument array, and the path stored in it, after
  // this function has returned.
  static std::vector<char*> arguments(*argv, *argv + *argc);
  static const Testing::TempFolder seeds;
  static std::string seedsPath = seeds.Path();

  // Strict only while the seeds run. Afterwards refusals are expected, and the log is thrown away.
  Log::Redirect([](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) Fail(text);
  });
  target = ChooseTarget(arguments).release();
  WriteSeeds(seeds);
  Log::Redirect([](Log::Level, std::string_view) {});

  // libFuzzer takes either folders to start from, or files to run once.
  const auto isFile = [](const char* path) { return std::filesystem::is_regular_file(path); };
  // The program's own name is skipped, as it is a file too. The seeds go last, so a corpus folder
  // named by the user stays first, which is where libFuzzer saves new inputs.
  if (std::none_of(arguments.begin() + 1, arguments.end(), isFile)) {
    arguments.push_back(seedsPath.data());
  }
  *argc = static_cast<int>(arguments.size());
  // The closing null is not counted in `argc`, and comes after `ChooseTarget`, which could not
  // compare it.
  arguments.push_back(nullptr);
  *argv = arguments.data();
  return 0;
}

// Swaps a number in about two thirds of the JSON inputs and leaves the rest to libFuzzer.
// `SwapNumber` works on a copy, so `data` is still unchanged if the result is too long. The same
// seed repeats the same change.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t most, unsigned seed) {
  std::minstd_rand random(seed);
  std::string text(data, data + size);
  const bool isJson = text.ends_with('}');
  if (!isJson || random() % 3 == 0 || !SwapNumber(text, random) || text.size() > most) {
    return LLVMFuzzerMutate(data, size, most);
  }
  std::ranges::copy(text, data);
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Log::Guarded([&] { target->Run({reinterpret_cast<const char*>(data), size}); });
  return 0;
}
