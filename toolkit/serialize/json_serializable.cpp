#include "toolkit/serialize/json_serializable.h"

#include <nlohmann/json.hpp>

namespace BrumelToolkit::Serialize::Json {

void AddObject(Engine::Json& source, const IJsonSerializable& obj) {
  source[obj.JsonFieldName()] = obj.ToJson();
}

void FillJsonData(const Engine::Json& source, IJsonDeserializable& obj) {
  obj.FromJson(source.at(obj.JsonFieldName()));
}

}  // namespace BrumelToolkit::Serialize::Json
