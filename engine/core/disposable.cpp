/*
 * Ends held handles, logging what their actions throw.
 */
#include "engine/core/disposable.h"

#include "engine/core/log.h"

namespace Engine {

ScopedDisposable::~ScopedDisposable() {
  Log::Guarded([this] { Dispose(); });
}

void CompositeDisposable::Add(Disposable disposable) {
  if (_disposed) {
    disposable.Dispose();
  } else {
    _items.push_back(std::move(disposable));
  }
}

void CompositeDisposable::Clear() {
  // The set is emptied first, so an action may change it during the loop.
  for (const Disposable& item : std::exchange(_items, {})) {
    Log::Guarded([&] { item.Dispose(); });
  }
}

void CompositeDisposable::Dispose() {
  // Comes first, so that handles added while clearing are not kept.
  _disposed = true;
  Clear();
}

}  // namespace Engine
