/// The named values that steer an animator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace Engine {

/// The number by which animators know the name of a parameter or a state.
constexpr int AnimatorHash(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
  return static_cast<int>(hash);
}

/// A name, or its hash.
struct AnimatorKey {
  constexpr AnimatorKey(int hash) : hash(hash) {}
  constexpr AnimatorKey(std::string_view name) : hash(AnimatorHash(name)) {}
  constexpr AnimatorKey(const char* name) : hash(AnimatorHash(name)) {}
  AnimatorKey(const std::string& name) : hash(AnimatorHash(name)) {}

  int hash;
};

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
BOOST_DESCRIBE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

struct AnimatorParameter {
  int NameHash() const { return AnimatorHash(name); }

  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

}  // namespace Engine
