/// Body descriptions as files in the data folder, for the test scenes.
#pragma once

#include <filesystem>
#include <optional>

#include "game/body/metadata/body_metadata.h"

namespace Ovanta::Body::Metadata::BodyMetaDataReader {

void Save(const BodyMetadata& data, const std::string& filename);

/// Saves under `filename` and the first free number from 001 to 200, and returns that name; nothing
/// when all are taken.
std::optional<std::string> SaveAutoNumber(const BodyMetadata& data, const std::string& filename);

/// Null when there is no such file.
std::shared_ptr<BodyMetadata> Load(const std::string& filename);

/// Adds ".json" where it is missing.
std::string ValidFileExtension(const std::string& filename);

/// Throws while no data folder is open.
std::filesystem::path GetFilePath(const std::string& filename);

}  // namespace Ovanta::Body::Metadata::BodyMetaDataReader
