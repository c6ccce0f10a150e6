/// Described records to and from JSON text.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace Engine {

namespace Detail {
std::string WriteRecord(const Reflected& record);
void ReadRecord(std::string_view text, const Reflected& record);
}  // namespace Detail

/// The stored members in their described order, without white space.
template <class T>
std::string ToJson(const T& record) {
  return Detail::WriteRecord(Reflected::Of(record));
}

/// Absent keys keep their defaults and unknown ones are passed over. Throws `JsonError`.
template <class T>
T FromJson(std::string_view text) {
  T record;
  Detail::ReadRecord(text, Reflected::Of(record));
  return record;
}

}  // namespace Engine
