/// Reads a list from a JSON object, in the order of its members, for elements that are made from a
/// key and a value.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/codec.h"

namespace Engine {

/// An error inside an element is passed on with the element's key in front.
template <class T, T (*kRead)(std::string_view key, const JsonReader& json)>
struct KeyedListCodec : Detail::UnsavedCodec {
  static void Load(std::vector<T>& list, const JsonReader& json) {
    list.clear();
    for (const auto& [key, value] : json.Members()) {
      try {
        list.push_back(kRead(key, value));
      } catch (const JsonError& error) {
        throw JsonError(std::string(key) + ": " + error.what());
      }
    }
  }
};

}  // namespace Engine
