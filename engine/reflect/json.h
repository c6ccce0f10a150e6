/// JSON documents, and light views for reading and writing them that spare their users the JSON
/// library's header.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class ILoadContext;

using Json = nlohmann::ordered_json;

/// A text that is not JSON, or a value of the wrong kind.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws `JsonError`, also for a document nested too deep to walk safely.
Json ParseJson(std::string_view text);

/// One value of a document that outlives it. Asking for the wrong kind throws `JsonError`.
class JsonReader {
 public:
  explicit JsonReader(const Json& json, ILoadContext* context = nullptr)
      : _json(&json), _context(context) {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  /// A whole number from `min` to `max`, with or without a decimal point.
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  double Number() const;
  /// Refuses a number too large for a float.
  float Float() const;
  const std::string& String() const;

  std::vector<JsonReader> Elements() const;
  std::vector<std::pair<std::string_view, JsonReader>> Members() const;
  std::optional<JsonReader> Find(std::string_view key) const;

  const Json& Raw() const { return *_json; }
  /// Set while an asset is read, whose values may name objects and other assets.
  ILoadContext* Context() const { return _context; }

 private:
  const Json* _json;
  ILoadContext* _context;
};

/// One value of a document being written. It starts as null.
class JsonWriter {
 public:
  explicit JsonWriter(Json& json) : _json(&json) {}

  void Bool(bool value) const;
  void Integer(std::int64_t value) const;
  void Number(double value) const;
  /// With the fewest digits that read back as the same float.
  void Float(float value) const;
  void String(std::string_view value) const;

  void BeginArray() const;
  void BeginObject() const;
  /// The writer of a new element or member; it is good until the next one is added.
  JsonWriter Append() const;
  JsonWriter Add(std::string_view key) const;

 private:
  Json* _json;
};

}  // namespace Engine
