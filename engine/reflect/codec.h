/// How values of each type are read from JSON, written to it and copied. Specialise `Codec` for a
/// type of your own; one whose copy is more than an assignment also has a `Copy`.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/math/shapes.h"
#include "engine/reflect/load_context.h"
#include "engine/reflect/member.h"

namespace Engine {

template <class T>
struct Codec {};

template <class T>
concept Storable = requires(T& value, const JsonReader& json) { Codec<T>::Load(value, json); };

template <class T>
void LoadValue(T& value, const JsonReader& json) {
  Codec<T>::Load(value, json);
}

template <class T>
void SaveValue(const T& value, const JsonWriter& json) {
  Codec<T>::Save(value, json);
}

template <class T>
void CopyValue(T& to, const T& from, const IRemap& remap) {
  if constexpr (requires { Codec<T>::Copy(to, from, remap); }) {
    Codec<T>::Copy(to, from, remap);
  } else {
    to = from;
  }
}

namespace Detail {

/// The codec of a value that is defined out of line.
template <class T>
struct PlainCodec {
  static void Load(T& value, const JsonReader& json);
  static void Save(const T& value, const JsonWriter& json);
};

/// For what only assets hold: references and listeners are never written.
struct UnsavedCodec {
  template <class T>
  static void Save(const T&, const JsonWriter&) {}
};

template <class T>
concept Plain =
    std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Quaternion> || std::same_as<T, Matrix4> ||
    std::same_as<T, Color> || std::same_as<T, Rect>;

std::vector<WiredListener> LoadListeners(const JsonReader& json, const std::type_info& argument);
std::vector<WiredListener> CopyListeners(std::span<const WiredListener> from, const IRemap& remap);

}  // namespace Detail

/// Vectors, rotations, colours and rectangles are written as objects with named members ("x", "r",
/// "e00" for row 0, column 0), and also read from arrays. In an array a rotation is three Euler
/// angles. A colour also reads from "#rrggbbaa", and a vector from one number for all its members.
template <Detail::Plain T>
struct Codec<T> : Detail::PlainCodec<T> {};

template <std::integral T>
  requires(!Detail::Plain<T>)
struct Codec<T> {
  static void Load(T& value, const JsonReader& json) {
    constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(),
                                                  std::numeric_limits<std::int64_t>::max());
    value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), kMax));
  }
  static void Save(T value, const JsonWriter& json) {
    json.Integer(static_cast<std::int64_t>(value));
  }
};

/// Written as a number. With `BOOST_DESCRIBE_ENUM` it also reads from a name, and flags from an
/// array of names.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  using Number = std::underlying_type_t<T>;

  static void Load(T& value, const JsonReader& json) {
    Number number = 0;
    if (json.IsArray()) {
      for (const JsonReader& flag : json.Elements()) number |= Named(flag.String());
    } else if (json.IsString()) {
      number = Named(json.String());
    } else {
      LoadValue(number, json);
    }
    value = static_cast<T>(number);
  }
  static void Save(T value, const JsonWriter& json) { SaveValue(static_cast<Number>(value), json); }

 private:
  static Number Named(const std::string& name) {
    std::optional<T> found;
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      [&]<template <class...> class List, class... Entries>(List<Entries...>) {
        ((name == Entries::name ? void(found = Entries::value) : void()), ...);
      }(boost::describe::describe_enumerators<T>());
    }
    if (!found) throw JsonError("\"" + name + "\" is no value of " + TypeOf<T>().Name());
    return static_cast<Number>(*found);
  }
};

/// A described record. Keys that are absent, and null for the whole, leave it as it is.
template <Detail::Described T>
  requires(!std::derived_from<T, Object>)
struct Codec<T> {
  static void Load(T& value, const JsonReader& json) {
    if (!json.IsNull()) LoadMembers(View(value), json);
  }
  static void Save(const T& value, const JsonWriter& json) { SaveMembers(View(value), json); }
  static void Copy(T& to, const T& from, const IRemap& remap) {
    CopyMembers(View(to), View(from), remap);
  }

 private:
  static Reflected View(const T& value) { return {const_cast<T*>(&value), TypeOf<T>()}; }
};

/// An array replaces the whole list; null empties it.
template <class T>
struct Codec<std::vector<T>> {
  static void Load(std::vector<T>& list, const JsonReader& json) {
    list.clear();
    if (json.IsNull()) return;
    for (const JsonReader& element : json.Elements()) LoadValue(list.emplace_back(), element);
  }
  static void Save(const std::vector<T>& list, const JsonWriter& json) {
    json.BeginArray();
    for (const T& element : list) SaveValue(element, json.Append());
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const IRemap& remap) {
    to.clear();
    to.reserve(from.size());
    for (const T& element : from) CopyValue(to.emplace_back(), element, remap);
  }
};

/// An object, whose members are added to the map or change its entries.
template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
  using Map = std::map<std::string, T, Compare>;

  static void Load(Map& map, const JsonReader& json) {
    for (const auto& [key, value] : json.Members()) LoadValue(map[std::string(key)], value);
  }
  static void Save(const Map& map, const JsonWriter& json) {
    json.BeginObject();
    for (const auto& [key, value] : map) SaveValue(value, json.Add(key));
  }
  static void Copy(Map& to, const Map& from, const IRemap& remap) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, remap);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Load(std::optional<T>& value, const JsonReader& json) {
    if (json.IsNull()) return value.reset();
    LoadValue(value ? *value : value.emplace(), json);
  }
  static void Save(const std::optional<T>& value, const JsonWriter& json) {
    if (value) SaveValue(*value, json);
  }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const IRemap& remap) {
    if (!from) return to.reset();
    CopyValue(to.emplace(), *from, remap);
  }
};

/// An asset, or a record that may be absent. A copy shares either with its original.
template <class T>
struct Codec<std::shared_ptr<T>> {
  using Target = std::remove_const_t<T>;

  static void Load(std::shared_ptr<T>& value, const JsonReader& json) {
    if (json.IsNull()) {
      value = nullptr;
    } else if constexpr (std::derived_from<T, Object>) {
      value = std::dynamic_pointer_cast<T>(RequireContext(json).LoadAsset(json, TypeOf<T>()));
    } else {
      const auto record = std::make_shared<Target>();
      LoadValue(*record, json);
      value = record;
    }
  }
  static void Save(const std::shared_ptr<T>& value, const JsonWriter& json) {
    if constexpr (!std::derived_from<T, Object>) {
      if (value) SaveValue<Target>(*value, json);
    }
  }
};

template <class T>
struct Codec<Ref<T>> : Detail::UnsavedCodec {
  static void Load(Ref<T>& value, const JsonReader& json) {
    const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    value = json.IsNull() ? nullptr
                          : RequireContext(json).FindObject(json.String(), fits).template As<T>();
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const IRemap& remap) {
    to = remap.Map(from.template As<Trackable>()).template As<T>();
  }
};

template <class... Args>
struct Codec<Event<Args...>> : Detail::UnsavedCodec {
  static void Load(Event<Args...>& event, const JsonReader& json) {
    const std::array<const std::type_info*, sizeof...(Args) + 1> types{&typeid(Args)...,
                                                                       &typeid(void)};
    event.SetWired(Detail::LoadListeners(json, *types.front()));
  }
  static void Copy(Event<Args...>& to, const Event<Args...>& from, const IRemap& remap) {
    to.SetWired(Detail::CopyListeners(from.Wired(), remap));
  }
};

}  // namespace Engine
