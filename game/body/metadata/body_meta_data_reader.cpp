/*
 * Writes body descriptions to the data folder as JSON and reads them back. Names pass through
 * `ValidFileExtension` before they become paths, so callers may leave the ending out. Saving under
 * a plain name replaces a file that is already there, while automatic numbering looks for a free
 * name first.
 */
#include "game/body/metadata/body_meta_data_reader.h"

#include <fmt/core.h>

#include "engine/system/data_folder.h"
#include "engine/system/files.h"

namespace Ovanta::Body::Metadata {
namespace {

constexpr int kLastNumber = 200;

}  // namespace

void BodyMetaDataReader::Save(const BodyMetadata& data, const std::string& filename) {
  ReplaceFile(GetFilePath(ValidFileExtension(filename)), data.ToJson());
}

std::optional<std::string> BodyMetaDataReader::SaveAutoNumber(const BodyMetadata& data,
                                                              const std::string& filename) {
  for (int number = 1; number <= kLastNumber; ++number) {
    // "cat" becomes "cat001" and is stored as "cat001.json". The name is returned without the
    // ending, which `Load` accepts. A gap left by a deleted file is filled first.
    std::string numbered = fmt::format("{}{:03}", filename, number);
    if (exists(GetFilePath(ValidFileExtension(numbered)))) continue;
    Save(data, numbered);
    return numbered;
  }
  return std::nullopt;
}

std::shared_ptr<BodyMetadata> BodyMetaDataReader::Load(const std::string& filename) {
  const std::filesystem::path file = GetFilePath(ValidFileExtension(filename));
  return exists(file) ? BodyMetadata::FromJson(ReadFile(file)) : nullptr;
}

std::string BodyMetaDataReader::ValidFileExtension(const std::string& filename) {
  // The comparison minds case: "cat.JSON" becomes "cat.JSON.json".
  return filename.ends_with(".json") ? filename : filename + ".json";
}

std::filesystem::path BodyMetaDataReader::GetFilePath(const std::string& filename) {
  return DataFolder::Path().value() / filename;
}

}  // namespace Ovanta::Body::Metadata
