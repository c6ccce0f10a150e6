/// A sequence whose items are made only while it is walked, and anew at every walk.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace BrumelToolkit::Collections {

template <class T>
class LazySequence {
 public:
  using Sink = std::function<void(T)>;

  /// `produce` hands each item to the sink. If it throws, the items handed over so far stand.
  explicit LazySequence(std::function<void(const Sink&)> produce) : _produce(std::move(produce)) {}

  void ForEach(const Sink& sink) const { _produce(sink); }

  std::vector<T> ToVector() const {
    std::vector<T> items;
    ForEach([&items](T item) { items.push_back(std::move(item)); });
    return items;
  }

 private:
  std::function<void(const Sink&)> _produce;
};

}  // namespace BrumelToolkit::Collections
