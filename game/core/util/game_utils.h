/// Small helpers for parts, argument lists, vectors, transform paths and animators.
#pragma once

#include <any>
#include <span>
#include <string>
#include <tuple>

#include "engine/animation/animator.h"
#include "game/core/numbers/game_config.h"
#include "game/core/util/providers.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::Util::GameUtils {

/// The part's entry in the mode's configuration; null when its kind is not listed.
const Config::AttachDataEntity* GetDataConfig(const IAttachTypeProvider& source, GameMode mode);

using Args = std::span<const std::any>;

/// False for an index out of range. An empty element gives an empty `T`; one of another type
/// throws.
template <class T>
bool TryGetArg(Args args, int index, T& result) {
  const bool exists = index >= 0 && index < std::ssize(args);
  result = exists && args[index].has_value() ? std::any_cast<T>(args[index]) : T{};
  return exists;
}

template <class T>
T GetArg(Args args, int index = 0, T defaultValue = {}) {
  T result{};
  return TryGetArg(args, index, result) ? result : defaultValue;
}

/// All defaults when there are too few arguments.
template <class... Ts>
std::tuple<Ts...> GetArgs(Args args) {
  if (args.size() < sizeof...(Ts)) return {};
  int index = 0;
  return std::tuple<Ts...>{GetArg<Ts>(args, index++)...};
}

Vector3 SumVector3(std::span<const Vector3> vectors);
/// Zero for no vectors.
Vector3 MeanVector3(std::span<const Vector3> vectors);
/// By component, and never below zero.
Vector3 MaxVector3(std::span<const Vector3> vectors);

/// "a/b/child". Throws when `child` does not lie below `root`.
std::string GetRelativePathTransform(const Transform& root, const Transform& child);

/// Sets every parameter of `to`, but for its triggers, to its namesake's value in `from`.
void CopyAnimatorParam(const Animator& from, Animator& to);
void CopyParameter(const Animator& from, Animator& to, const AnimatorParameter& parameter);
/// Sets a parameter to the default in its description, or sets the trigger.
void SetParameter(Animator& animator, const AnimatorParameter& parameter);

}  // namespace Ovanta::Util::GameUtils
