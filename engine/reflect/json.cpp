/*
 * Gives typed access to a JSON document through light views that point at one of its values.
 * Getters check the kind first, so a mismatch surfaces as `JsonError` and not as the library's own
 * exception. Readers hand their load context on to the readers of their children, while writers
 * assign straight into the document.
 */
#include "engine/reflect/json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr int kDeepest = 64;

// Runs before the parser and counts brackets outside strings: 64 open ones pass, the 65th throws.
// Mismatched brackets are left for the parser to report.
void CheckDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so an escaped quote does not end the string; `c` is
      // still the backslash in the next test.
      if (c == '\\') ++i;
      inString = c != '"';
    } else if (c == '"') {
      inString = true;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > kDeepest) {
      throw JsonError("the JSON text is nested too deep");
    }
  }
}

void Expect(bool isRight, const char* kind, const Json& json) {
  if (!isRight) throw JsonError(std::string("expected ") + kind + ", found " + json.type_name());
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckDepth(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

bool JsonReader::IsNull() const { return _json->is_null(); }
bool JsonReader::IsNumber() const { return _json->is_number(); }
bool JsonReader::IsString() const { return _json->is_string(); }
bool JsonReader::IsArray() const { return _json->is_array(); }
bool JsonReader::IsObject() const { return _json->is_object(); }

bool JsonReader::Bool() const {
  Expect(_json->is_boolean(), "true or false", *_json);
  return _json->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
  const double number = Number();
  // An unsigned value past the int64 maximum would wrap in the conversion below, so it is refused
  // here. Of numbers with a decimal point, 3.0 passes and 3.5 does not; the bound of 2^62 keeps
  // the cast within int64.
  const bool isWhole = _json->is_number_unsigned()
                           ? std::in_range<std::int64_t>(_json->get<std::uint64_t>())
                           : _json->is_number_integer() ||
                                 (number == std::trunc(number) && std::abs(number) < 0x1p62);
  if (isWhole) {
    const auto value = _json->get<std::int64_t>();
    if (value >= min && value <= max) return value;
  }
  throw JsonError(_json->dump() + " is not a whole number in range");
}

double JsonReader::Number() const {
  Expect(IsNumber(), "a number", *_json);
  return _json->get<double>();
}

float JsonReader::Float() const {
  const auto value = static_cast<float>(Number());
  // 1e39 is a finite double but becomes infinite as a float, hence the test after the cast.
  if (!std::isfinite(value)) throw JsonError(_json->dump() + " is out of range");
  return value;
}

const std::string& JsonReader::String() const {
  Expect(IsString(), "a text", *_json);
  return _json->get_ref<const std::string&>();
}

std::vector<JsonReader> JsonReader::Elements() const {
  Expect(IsArray(), "an array", *_json);
  std::vector<JsonReader> elements;
  elements.reserve(_json->size());
  for (const Json& element : *_json) elements.emplace_back(element, _context);
  return elements;
}

std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
  Expect(IsObject(), "an object", *_json);
  std::vector<std::pair<std::string_view, JsonReader>> members;
  members.reserve(_json->size());
  // The keys handed out are views into the document, and come in its own order.
  for (const auto& [key, value] : _json->get_ref<const Json::object_t&>()) {
    members.emplace_back(key, JsonReader(value, _context));
  }
  return members;
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
  Expect(IsObject(), "an object", *_json);
  const auto found = _json->find(key);
  // A key that is present with null still yields a reader, unlike an absent one.
  if (found == _json->end()) return std::nullopt;
  return JsonReader(*found, _context);
}

void JsonWriter::Bool(bool value) const { *_json = value; }
void JsonWriter::Integer(std::int64_t value) const { *_json = value; }
void JsonWriter::Number(double value) const { *_json = value; }
void JsonWriter::String(std::string_view value) const { *_json = value; }

void JsonWriter::Float(float value) const {
  char digits[32];
  double shortest = value;
  // Widening 0.1f directly would give 0.10000000149011612. Its shortest digits, "0.1", parsed as a
  // double, give the 0.1 that the document then shows.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, shortest);
  Number(shortest);
}

void JsonWriter::BeginArray() const { *_json = Json::array(); }
void JsonWriter::BeginObject() const { *_json = Json::object(); }
JsonWriter JsonWriter::Append() const { return JsonWriter(_json->emplace_back()); }
JsonWriter JsonWriter::Add(std::string_view key) const {
  // A key that exists already yields the writer of its present value, not a second entry.
  return JsonWriter((*_json)[std::string(key)]);
}

}  // namespace Engine
