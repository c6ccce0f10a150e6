/*
 * Keeps the handlers of named events in lists that are replaced, not altered: one table for global
 * events and one for each scope. Subscribing and unsubscribing put a new list in place, so a raise
 * that is walking a chain from `GetDelegate` is not disturbed when a handler does either. The
 * handles from `Subscribe` lead back to `Unsubscribe`.
 */
#include "toolkit/events/event_publisher.h"

#include <algorithm>
#include <stdexcept>

namespace BrumelToolkit::EventSystem {
namespace {

Chain Find(const auto& table, std::string_view eventName) {
  const auto found = table.find(eventName);
  return found != table.end() ? found->second : nullptr;
}

void Append(Chain& chain, const Delegate& handler) {
  // Comparing with the first handler is enough, since the others passed this same check. Once the
  // chain is empty, other arguments are accepted again.
  if (chain && !chain->front().TakesSameArguments(handler)) {
    throw std::invalid_argument("The handlers of one event must take the same arguments");
  }
  auto handlers = chain ? *chain : std::vector<Delegate>();
  handlers.push_back(handler);
  chain = std::make_shared<const std::vector<Delegate>>(std::move(handlers));
}

void RemoveLast(auto& table, std::string_view eventName, const Delegate& handler) {
  const auto entry = table.find(eventName);
  if (entry == table.end() || !entry->second) return;
  std::vector<Delegate> handlers = *entry->second;
  const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
  if (last == handlers.rend()) return;
  // A reverse iterator's base lies one past its element, hence the step. Removing A from A, B, A
  // leaves A, B.
  handlers.erase(std::next(last).base());
  entry->second = handlers.empty()
                      ? nullptr
                      : std::make_shared<const std::vector<Delegate>>(std::move(handlers));
}

}  // namespace

void EventPublisher::ClearAll() {
  _eventTable.clear();
  _globalEventTable.clear();
}

DisposableUnsubscriber EventPublisher::Subscribe(std::string_view eventName, Delegate handler) {
  Chain& chain = _globalEventTable[std::string(eventName)];
  // A repeated handler still gets a handle, and disposing either handle removes the one entry.
  if (!chain || std::ranges::find(*chain, handler) == chain->end()) Append(chain, handler);
  return DisposableUnsubscriber([self = Ref(this), name = std::string(eventName), handler] {
    // The handle may outlive the publisher, and then does nothing.
    if (self) self->Unsubscribe(name, handler);
  });
}

DisposableUnsubscriber EventPublisher::Subscribe(const Scope& obj, std::string_view eventName,
                                                 Delegate handler) {
  Append(_eventTable[obj][std::string(eventName)], handler);
  return DisposableUnsubscriber([self = Ref(this), obj, name = std::string(eventName), handler] {
    if (self) self->Unsubscribe(obj, name, handler);
  });
}

Chain EventPublisher::GetDelegate(std::string_view eventName) const {
  return Find(_globalEventTable, eventName);
}

Chain EventPublisher::GetDelegate(const Scope& obj, std::string_view eventName) const {
  // A lookup must not add an empty table for an unknown scope, as `operator[]` would.
  const auto scope = _eventTable.find(obj);
  return scope != _eventTable.end() ? Find(scope->second, eventName) : nullptr;
}

void EventPublisher::Unsubscribe(std::string_view eventName, const Delegate& handler) {
  RemoveLast(_globalEventTable, eventName, handler);
}

void EventPublisher::Unsubscribe(const Scope& obj, std::string_view eventName,
                                 const Delegate& handler) {
  const auto scope = _eventTable.find(obj);
  if (scope != _eventTable.end()) RemoveLast(scope->second, eventName, handler);
}

}  // namespace BrumelToolkit::EventSystem
