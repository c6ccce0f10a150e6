/// Reads and writes this folder's records. The engine's own reader is out of reach here, because
/// the server shares them. For source files only.
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

namespace Ovanta::Config::RecordJson {

using Json = nlohmann::ordered_json;

// The describing macro must come before the first use with a type, or `Read` and `Write` take the
// type for a list.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T, class Visit>
void ForEachField(Visit visit) {
  // Visits public members only, without inherited ones, so a section's link to its table stays out
  // of the JSON.
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      visit);
}

/// Null and unknown keys change nothing; a value of the wrong kind throws.
template <class T>
void Read(const Json& json, T& value) {
  if (json.is_null()) return;
  if constexpr (Record<T>) {
    if (!json.is_object()) throw std::invalid_argument("expected an object");
    ForEachField<T>([&](auto field) {
      if (json.contains(field.name)) Read(json[field.name], value.*field.pointer);
    });
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.get<std::string>();
  } else if constexpr (std::is_class_v<T>) {
    // A list replaces the present one instead of extending it. Each element starts from its
    // defaults, so a null element stays at them.
    value.clear();
    for (const Json& element : json.get_ref<const Json::array_t&>()) {
      Read(element, value.emplace_back());
    }
  } else {
    using Number = std::conditional_t<std::is_same_v<T, float>, float, int>;
    // Reading a `double` first lets the range be tested before the cast, which would be undefined
    // for a value that does not fit. Fractions are cut off for integers: 2.7 gives 2. Enums pass
    // through `int`.
    const auto number = json.get<double>();
    if (number < std::numeric_limits<Number>::lowest() ||
        number > std::numeric_limits<Number>::max()) {
      throw std::invalid_argument(json.dump() + " is out of range");
    }
    value = static_cast<T>(static_cast<Number>(number));
  }
}

template <class T>
void ReadText(std::string_view text, T& record) {
  constexpr int kDeepest = 32;
  try {
    // The callback runs during parsing, so text nested too deep is refused before `Read` recurses
    // into it.
    const Json json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepest) throw std::invalid_argument("nested too deep");
      return true;
    });
    Read(json, record);
  } catch (const std::exception& error) {
    // Syntax, type and range errors all leave as this one type, which is what callers are
    // promised.
    throw std::invalid_argument(std::string("Invalid configuration: ") + error.what());
  }
}

template <class T>
Json Write(const T& value) {
  if constexpr (Record<T>) {
    Json json = Json::object();
    ForEachField<T>([&](auto field) { json[field.name] = Write(value.*field.pointer); });
    return json;
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    Json json = Json::array();
    for (const auto& element : value) json.push_back(Write(element));
    return json;
  } else {
    // An enum is written as its number, the form that `Read` accepts: `Meat` becomes 2.
    return value;
  }
}

}  // namespace Ovanta::Config::RecordJson
