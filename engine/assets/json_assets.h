/// Reads the assets that are JSON files: templates, and described asset classes. For the use of
/// `Resources`; docs/templates.md has the format.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/reflect/json.h"

namespace Engine {

/// The document at that resource path, or null. Throws `AssetError`, also for a repeated key.
std::shared_ptr<const Json> ReadJsonAsset(const std::string& path);

/// Null when there is no such file, or it holds something of another type. Throws `AssetError`.
std::shared_ptr<Object> LoadJsonAsset(const std::string& path, const Type& type);

}  // namespace Engine
