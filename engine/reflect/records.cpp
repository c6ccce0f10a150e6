/*
 * Turns described records into JSON text and back by way of a JSON document in memory.
 */
#include "engine/reflect/records.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/member.h"

namespace Engine {

std::string Detail::WriteRecord(const Reflected& record) {
  Json json;
  SaveMembers(record, JsonWriter(json));
  // Invalid UTF-8 becomes U+FFFD instead of making `dump` throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Detail::ReadRecord(std::string_view text, const Reflected& record) {
  LoadMembers(record, JsonReader(ParseJson(text)));
}

}  // namespace Engine
