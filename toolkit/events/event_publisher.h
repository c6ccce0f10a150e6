/// Named events, global or scoped to an owner. A raise calls the handlers of a name in the order
/// they subscribed, and does nothing unless they take exactly the raised argument types.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handler.h"
#include "toolkit/events/disposable_unsubscriber.h"

namespace BrumelToolkit::EventSystem {

/// A `Handler` of any argument list.
class Delegate {
 public:
  template <class... Args>
  Delegate(Handler<Args...> handler)
      : _handler(std::move(handler)), _equals([](const std::any& own, const std::any& other) {
          const auto* same = std::any_cast<Handler<Args...>>(&other);
          return same != nullptr && *same == *std::any_cast<Handler<Args...>>(&own);
        }) {}

  /// Null when it takes other arguments.
  template <class... Args>
  const Handler<Args...>* As() const {
    return std::any_cast<Handler<Args...>>(&_handler);
  }

  bool TakesSameArguments(const Delegate& other) const {
    return _handler.type() == other._handler.type();
  }
  bool operator==(const Delegate& other) const { return _equals(_handler, other._handler); }

 private:
  std::any _handler;
  bool (*_equals)(const std::any&, const std::any&);
};

/// Never changed once made; null when empty.
using Chain = std::shared_ptr<const std::vector<Delegate>>;

/// The owner of a scope, known by its identity only.
using Scope = Ref<const Trackable>;

/// Subscribing a handler whose arguments differ from the chain's throws `std::invalid_argument`.
class IEventPublisher {
 public:
  virtual ~IEventPublisher() = default;

  virtual void ClearAll() = 0;
  /// A handler that is subscribed already is not added again.
  virtual DisposableUnsubscriber Subscribe(std::string_view eventName, Delegate handler) = 0;
  /// In a scope it is.
  virtual DisposableUnsubscriber Subscribe(const Scope& obj, std::string_view eventName,
                                           Delegate handler) = 0;
  virtual Chain GetDelegate(std::string_view eventName) const = 0;
  virtual Chain GetDelegate(const Scope& obj, std::string_view eventName) const = 0;
  /// Removes the handler's last occurrence.
  virtual void Unsubscribe(std::string_view eventName, const Delegate& handler) = 0;
  virtual void Unsubscribe(const Scope& obj, std::string_view eventName,
                           const Delegate& handler) = 0;
};

class EventPublisher : public IEventPublisher, public Trackable {
 public:
  void ClearAll() final;
  DisposableUnsubscriber Subscribe(std::string_view eventName, Delegate handler) final;
  DisposableUnsubscriber Subscribe(const Scope& obj, std::string_view eventName,
                                   Delegate handler) final;
  Chain GetDelegate(std::string_view eventName) const final;
  Chain GetDelegate(const Scope& obj, std::string_view eventName) const final;
  void Unsubscribe(std::string_view eventName, const Delegate& handler) final;
  void Unsubscribe(const Scope& obj, std::string_view eventName, const Delegate& handler) final;

 private:
  using Table = std::map<std::string, Chain, std::less<>>;

  Table _globalEventTable;
  std::unordered_map<Scope, Table> _eventTable;
};

// The typed forms: Subscribe<bool>(events, "Name", {this, &Self::OnName}).

/// Keeps `Args` from being deduced from, or extended by, the handler.
template <class... Args>
using TypedHandler = std::type_identity_t<Handler<Args...>>;

template <class... Args>
DisposableUnsubscriber Subscribe(IEventPublisher& publisher, std::string_view eventName,
                                 TypedHandler<Args...> handler) {
  return publisher.Subscribe(eventName, std::move(handler));
}

template <class... Args>
DisposableUnsubscriber Subscribe(IEventPublisher& publisher, const Scope& obj,
                                 std::string_view eventName, TypedHandler<Args...> handler) {
  return publisher.Subscribe(obj, eventName, std::move(handler));
}

template <class... Args>
void Unsubscribe(IEventPublisher& publisher, std::string_view eventName,
                 TypedHandler<Args...> handler) {
  publisher.Unsubscribe(eventName, std::move(handler));
}

template <class... Args>
void Unsubscribe(IEventPublisher& publisher, const Scope& obj, std::string_view eventName,
                 TypedHandler<Args...> handler) {
  publisher.Unsubscribe(obj, eventName, std::move(handler));
}

/// An exception from a handler ends the raise and reaches the raiser.
template <class... Args>
void Invoke(const Chain& chain, Args... args) {
  if (!chain) return;
  for (const Delegate& delegate : *chain) {
    if (const auto* handler = delegate.As<Args...>()) (*handler)(args...);
  }
}

template <class... Args>
void Invoke(const IEventPublisher& publisher, std::string_view eventName, Args... args) {
  Invoke<Args...>(publisher.GetDelegate(eventName), std::move(args)...);
}

template <class... Args>
void Invoke(const IEventPublisher& publisher, const Scope& obj, std::string_view eventName,
            Args... args) {
  Invoke<Args...>(publisher.GetDelegate(obj, eventName), std::move(args)...);
}

}  // namespace BrumelToolkit::EventSystem
