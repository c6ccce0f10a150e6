/// Handles that end something, such as a subscription, and sets of them.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

/// A copyable handle whose `Dispose` runs an action. Dropping it does nothing.
class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> action) : _action(std::move(action)) {}

  /// Keeps `target` alive, and disposes it.
  template <std::derived_from<IDisposable> T>
  Disposable(std::shared_ptr<T> target) {
    if (target) _action = [target = std::move(target)] { target->Dispose(); };
  }

  void Dispose() const {
    // The action may drop the handle that it is called through.
    if (const auto action = _action) action();
  }

  explicit operator bool() const { return static_cast<bool>(_action); }

 private:
  std::function<void()> _action;
};

/// Holds one handle and disposes it when it is replaced, reset or destroyed.
class ScopedDisposable {
 public:
  ScopedDisposable() = default;
  ScopedDisposable(Disposable held) : _held(std::move(held)) {}
  ScopedDisposable(ScopedDisposable&& other) noexcept : _held(std::exchange(other._held, {})) {}
  ScopedDisposable& operator=(ScopedDisposable other) {
    std::swap(_held, other._held);
    return *this;
  }
  ~ScopedDisposable();

  void Dispose() { std::exchange(_held, {}).Dispose(); }
  explicit operator bool() const { return static_cast<bool>(_held); }

 private:
  Disposable _held;
};

/// Handles that end together, in the order they were added, at the latest with the set itself.
/// One that throws is logged, and the others are still disposed.
class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override { Dispose(); }

  /// After `Dispose`, the handle is disposed at once.
  void Add(Disposable disposable);
  /// Disposes what the set holds, and leaves it open for more.
  void Clear();
  void Dispose() override;

 private:
  std::vector<Disposable> _items;
  bool _disposed = false;
};

}  // namespace Engine
