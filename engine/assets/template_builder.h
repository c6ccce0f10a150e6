/// Turns a template's JSON into a dormant tree of scene objects.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/json.h"

namespace Engine {

class SceneObject;

/// Throws `AssetError`, naming the file and the object, and then leaves nothing behind.
SceneObject& BuildTemplate(const std::string& path, std::shared_ptr<const Json> document);

}  // namespace Engine
