/// Callbacks that can be compared, and that never run on an object that is gone.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

namespace Engine {

/// A function taking `Args`. Made from an object and a method, or from a free function, it equals
/// every handler made from the same; made from a lambda, it equals only its own copies.
template <class... Args>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class F>
    requires(!std::same_as<F, Handler>) && std::invocable<F&, Args...>
  Handler(F function) : _function(std::make_shared<const Function>(function)) {
    if constexpr (std::is_pointer_v<F>) SetKey(function);
  }

  /// `function` is a method of `owner`, or a lambda that relies on it. Either way it is skipped
  /// once the owner is gone. Whatever a method returns is dropped.
  template <std::derived_from<Trackable> Owner, class F>
  Handler(Owner* owner, F function) : _owner(owner) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      _function = std::make_shared<const Function>([owner, function](Args... args) {
        static_cast<void>((owner->*function)(std::forward<Args>(args)...));
      });
      SetKey(function);
    } else {
      _function = std::make_shared<const Function>(std::move(function));
    }
  }

  template <class Owner, class F>
  Handler(const Ref<Owner>& owner, F function) : Handler(&*owner, std::move(function)) {}

  /// Whether it was given a function.
  explicit operator bool() const { return _function != nullptr; }

  bool HasOwner() const { return _owner.Identity() != nullptr; }
  bool IsOrphaned() const { return HasOwner() && !_owner; }

  /// Does nothing when the handler is empty or orphaned.
  void operator()(Args... args) const {
    // The call may drop the handler.
    const auto function = _function;
    if (function && !IsOrphaned()) (*function)(std::forward<Args>(args)...);
  }

  bool operator==(const Handler& other) const {
    return _function == other._function ||
           (_key != Key{} && _key == other._key && _owner == other._owner);
  }

 private:
  using Function = std::function<void(Args...)>;
  /// The bytes of a pointer to a function or a method; zero for a lambda.
  using Key = std::array<char, 2 * sizeof(void*)>;

  template <class Pointer>
  void SetKey(Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(Key));
    std::memcpy(_key.data(), &pointer, sizeof(Pointer));
  }

  std::shared_ptr<const Function> _function;
  Ref<const Trackable> _owner;
  Key _key{};
};

}  // namespace Engine
