/*
 * Turns a resource path into parsed JSON and the JSON into an object. `LoadJsonAsset` reads the
 * document through `ReadJsonAsset`, then lets the key "asset" decide: without it the document is a
 * template, with it the value is loaded through an `AssetContext`. Errors from parsing and from
 * described assets are rethrown with the file's path in front.
 */
#include "engine/assets/json_assets.h"

#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_context.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/system/files.h"

namespace Engine {

std::shared_ptr<const Json> ReadJsonAsset(const std::string& path) {
  const auto file = Resources::FindFile(path, ".json");
  if (!file) return nullptr;

  // The parser would let the second of two children with one name replace the first.
  std::vector<std::set<std::string>> keys;
  // `keys` has one set for each object still open, so {"a": {"a": 1}} passes and {"a": 1, "a": 2}
  // throws.
  const auto refuseRepeats = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key &&
        !keys.back().insert(parsed.get<std::string>()).second) {
      throw AssetError(fmt::format("{}.json: the key {} is repeated", path, parsed.dump()));
    }
    return true;
  };
  try {
    return std::make_shared<const Json>(Json::parse(ReadFile(*file), refuseRepeats));
  } catch (const Json::exception& error) {
    throw AssetError(fmt::format("{}.json: {}", path, error.what()));
  }
}

std::shared_ptr<Object> LoadJsonAsset(const std::string& path, const Type& type) {
  const auto json = ReadJsonAsset(path);
  if (!json) return nullptr;
  if (!json->contains("asset")) {
    // The type is checked before anything is built, so asking for a template as another type makes
    // no objects.
    return TypeOf<SceneObject>().Is(type) ? BuildTemplate(path, json).shared_from_this() : nullptr;
  }
  try {
    AssetContext context;
    const JsonReader reader(*json, &context);
    return AssetTypeOf(reader, type).Is(type) ? context.LoadAsset(reader, type) : nullptr;
  } catch (const std::exception& error) {
    throw AssetError(fmt::format("{}.json: {}", path, error.what()));
  }
}

}  // namespace Engine
