// Writes the sound effects and the music into a folder.

#include <exception>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "tools/synthesiser/ogg_encoder.h"
#include "tools/synthesiser/score.h"

// Returns 0 when every file is written, 1 when anything throws and 2 for a wrong call. Files
// finished before a failure stay.
int main(int argc, char** argv) try {
  using namespace Synthesiser;
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "Usage: synthesiser FOLDER\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  auto tracks = Effects();
  tracks.emplace("music", Music());
  for (const auto& [name, track] : tracks) {
    const std::string path = fmt::format("{}/{}.ogg", argv[1], name);
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors, such as a full disk, while the stream can still be
    // tested; its destructor would hide them.
    if (!(file << EncodeOgg(track) << std::flush)) throw std::runtime_error("Cannot write " + path);
    fmt::print("{}\n", path);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
