/*
 * Moves plain values between JSON and memory, and loads and copies the listeners of events.
 * Vectors, rotations, colours, rectangles and matrices are broken into slots, each a key with a
 * pointer to one float, so that one loader and one writer serve them all. `PlainCodec` hands its
 * value to an overload of `Read` or `Write`; the overloads that accept a shorthand fall back on
 * the slots for other forms.
 */
#include "engine/reflect/codec.h"

namespace Engine {
namespace {

// The pointer leads into the value given to `SlotsOf`, so slots must not outlive it.
struct Slot {
  std::string key;
  float* value;
};
using Slots = std::vector<Slot>;

template <glm::length_t N>
Slots SlotsOf(glm::vec<N, float>& vector) {
  Slots slots;
  for (glm::length_t i = 0; i < N; ++i) slots.push_back({{"xyzw"[i]}, &vector[i]});
  return slots;
}

Slots SlotsOf(Quaternion& q) { return {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}; }

Slots SlotsOf(Color& c) { return {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}; }

Slots SlotsOf(Rect& r) {
  return {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}};
}

Slots SlotsOf(Matrix4& matrix) {
  Slots slots;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // GLM takes the column first: row 1, column 2 has the key "e12" and lies at `matrix[2][1]`.
      // Slots run row by row, so an array lists the matrix by rows.
      slots.push_back({{'e', "0123"[row], "0123"[column]}, &matrix[column][row]});
    }
  }
  return slots;
}

/// An array may leave out the last members, as an object may leave out any.
void LoadSlots(const Slots& slots, const JsonReader& json) {
  if (json.IsArray()) {
    const std::vector<JsonReader> elements = json.Elements();
    // Checked before anything is written, so too long an array leaves the value as it was.
    if (elements.size() > slots.size()) throw JsonError("too many numbers");
    for (std::size_t i = 0; i < elements.size(); ++i) *slots[i].value = elements[i].Float();
  } else if (!json.IsNull()) {
    for (const Slot& slot : slots) {
      if (const auto member = json.Find(slot.key)) *slot.value = member->Float();
    }
  }
}

void Read(bool& value, const JsonReader& json) { value = json.Bool(); }
void Read(float& value, const JsonReader& json) { value = json.Float(); }
void Read(double& value, const JsonReader& json) { value = json.Number(); }
void Read(std::string& value, const JsonReader& json) {
  value = json.IsNull() ? "" : json.String();
}
void Read(Matrix4& value, const JsonReader& json) { LoadSlots(SlotsOf(value), json); }
void Read(Rect& value, const JsonReader& json) { LoadSlots(SlotsOf(value), json); }

template <glm::length_t N>
void Read(glm::vec<N, float>& value, const JsonReader& json) {
  if (!json.IsNumber()) return LoadSlots(SlotsOf(value), json);
  value = glm::vec<N, float>(json.Float());
}

void Read(Quaternion& value, const JsonReader& json) {
  if (!json.IsArray()) return LoadSlots(SlotsOf(value), json);
  Vector3 angles;
  // Read as a vector of three, so an array of four numbers throws and is not taken for x, y, z and
  // w.
  Read(angles, json);
  value = FromEuler(angles);
}

void Read(Color& value, const JsonReader& json) {
  // Slots change only what they are given: [1, 0, 0] sets r, g and b and keeps the alpha the value
  // had.
  if (!json.IsString()) return LoadSlots(SlotsOf(value), json);
  const std::optional<Color> color = Color::Parse(json.String());
  if (!color) throw JsonError("\"" + json.String() + "\" is not a colour");
  value = *color;
}

void Write(bool value, const JsonWriter& json) { json.Bool(value); }
void Write(float value, const JsonWriter& json) { json.Float(value); }
void Write(double value, const JsonWriter& json) { json.Number(value); }
void Write(const std::string& value, const JsonWriter& json) { json.String(value); }

// Takes a copy because `SlotsOf` wants floats that are not const. The first `Add` turns the
// writer's null into an object.
template <class T>
void Write(T value, const JsonWriter& json) {
  for (const Slot& slot : SlotsOf(value)) json.Add(slot.key).Float(*slot.value);
}

}  // namespace

ILoadContext& RequireContext(const JsonReader& json) {
  if (json.Context() == nullptr) throw JsonError("only an asset can name objects and assets");
  return *json.Context();
}

namespace Detail {

template <class T>
void PlainCodec<T>::Load(T& value, const JsonReader& json) {
  Read(value, json);
}

template <class T>
void PlainCodec<T>::Save(const T& value, const JsonWriter& json) {
  Write(value, json);
}

// The bodies above are visible only here, so each type that `Detail::Plain` admits needs its line,
// or users of its codec fail to link.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vector2>;
template struct PlainCodec<Vector3>;
template struct PlainCodec<Vector4>;
template struct PlainCodec<Quaternion>;
template struct PlainCodec<Matrix4>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;

std::vector<WiredListener> LoadListeners(const JsonReader& json, const std::type_info& argument) {
  std::vector<WiredListener> listeners;
  if (json.IsNull()) return listeners;
  for (const JsonReader& entry : json.IsArray() ? json.Elements() : std::vector{json}) {
    // The context is asked for per entry, so null and an empty array load even without one.
    listeners.push_back(RequireContext(json).Wire(entry, argument));
  }
  return listeners;
}

std::vector<WiredListener> CopyListeners(std::span<const WiredListener> from, const IRemap& remap) {
  std::vector<WiredListener> listeners;
  for (const WiredListener& original : from) {
    const Reflected target = Reflected::Of(original.target);
    // A listener whose target yields no object is left out of the copy. For the others, the
    // handler must name a member of the target's type, since the lookup is dereferenced at once.
    if (!target) continue;
    const Member& handler = *target.GetType()->FindMember(original.handler);
    listeners.push_back({remap.Map(original.target), original.handler,
                         handler.CopyArgument(original.argument, remap)});
  }
  return listeners;
}

}  // namespace Detail
}  // namespace Engine
