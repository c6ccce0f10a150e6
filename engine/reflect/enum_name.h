/// The names of enumeration values, for messages.
#pragma once

#include <string>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace Engine {

/// Its name if the enumeration has `BOOST_DESCRIBE_ENUM` and the value has one, else its number.
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  if constexpr (boost::describe::has_describe_enumerators<E>::value) {
    if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace Engine
