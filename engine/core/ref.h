/// References that notice when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

class Trackable;

namespace Detail {
/// Outlives its object for as long as anything refers to it.
struct Life {
  Trackable* object = nullptr;  ///< Null once the object has ended.
};

[[noreturn]] void ThrowDeadReference(bool wasSet);
}  // namespace Detail

/// Thrown by the use of an empty `Ref`, or of an object that has been destroyed.
class DeadReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// The base of anything that a `Ref` or a `Handler` can point at. A copy is a new object.
class Trackable {
 public:
  Trackable() : _life(std::make_shared<Detail::Life>(Detail::Life{this})) {}
  Trackable(const Trackable&) : Trackable() {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() { EndLife(); }

  bool IsDestroyed() const { return _ended; }

 protected:
  /// Makes every `Ref` to this object false, possibly long before its memory is freed.
  void EndLife() {
    _life->object = nullptr;
    _ended = true;
  }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<Detail::Life> _life;
  /// The same as the life's end, without a visit to the life: the scene asks at every step.
  bool _ended = false;
};

/// A reference that does not own its target. It is false once the target has been destroyed, and
/// using it then throws. `T` may be an interface that the target implements.
template <class T>
class Ref {
 public:
  using Target = T;

  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : _target(target) {
    if (target == nullptr) return;
    if constexpr (std::derived_from<U, Trackable>) {
      _life = static_cast<const Trackable*>(target)->_life;
    } else {
      _life = dynamic_cast<const Trackable&>(*target)._life;
    }
  }

  template <class U>
    requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _life(other._life), _target(other.Get()) {}

  explicit operator bool() const { return _life && _life->object != nullptr; }

  T* operator->() const {
    if (!*this) [[unlikely]]
      Detail::ThrowDeadReference(_life != nullptr);
    return _target;
  }
  T& operator*() const { return *operator->(); }

  /// The target or null. Good until the end of the frame: never store it, nor keep it over a wait.
  T* Get() const { return *this ? _target : nullptr; }

  /// The same object as a `U`; empty when it is none, or gone.
  template <class U>
  Ref<U> As() const {
    Ref<U> cast;
    if (*this) cast._target = dynamic_cast<U*>(_life->object);
    if (cast._target != nullptr) cast._life = _life;
    return cast;
  }

  /// Tells objects apart, also after their end; null for a reference that was never set.
  const void* Identity() const { return _life.get(); }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Identity() == other.Identity();
  }
  template <class U>
  bool operator==(const U* other) const {
    return other != nullptr && *this == Ref<const U>(other);
  }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<Detail::Life> _life;
  T* _target = nullptr;
};

template <class U>
Ref(U*) -> Ref<U>;
template <std::derived_from<Trackable> U>
Ref(U&) -> Ref<U>;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
  std::size_t operator()(const Engine::Ref<T>& ref) const {
    return std::hash<const void*>()(ref.Identity());
  }
};
