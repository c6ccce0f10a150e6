/*
 * Wraps a JSON document around the callbacks with which the header's templates save and load a
 * value, and picks between the two copies that a staged write of a text can leave.
 */
#include "toolkit/utils/file_util_objects.h"

#include <nlohmann/json.hpp>

#include "engine/system/files.h"

namespace BrumelToolkit::Utils::FileUtil {

std::string Detail::WriteDocument(const std::function<void(const JsonWriter&)>& write) {
  Json json;
  write(JsonWriter(json));
  return json.dump();
}

void Detail::ReadDocument(const Path& path, const std::function<void(const JsonReader&)>& read) {
  const Json json = ParseJson(ReadFile(path));
  read(JsonReader(json));
}

std::optional<std::string> SafeBinaryFormatterReadText(const Path& path) {
  std::error_code unreachable;
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  const auto text = exists(path, unreachable) ? ReadObject<std::string>(path) : std::nullopt;
  try {
    return Detail::Deserialize<std::string>(StagingFile(path));
  } catch (const std::runtime_error&) {
    // No write was interrupted, or it did not get far enough to count.
    return text;
  }
}

}  // namespace BrumelToolkit::Utils::FileUtil
