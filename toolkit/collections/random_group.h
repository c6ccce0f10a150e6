/// Items from which one is picked at random, in proportion to its weight.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace BrumelToolkit::Collections {

template <class T>
class RandomGroup final {
 public:
  using Entry = std::pair<T, int>;

  RandomGroup() = default;
  RandomGroup(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry);
  }

  /// From (item, weight) pairs, such as a dictionary's.
  template <std::ranges::input_range Entries>
  explicit RandomGroup(const Entries& entries) {
    for (const auto& [item, weight] : entries) Add(item, weight);
  }

  int TotalWeight() const { return static_cast<int>(_totalWeight); }

  void Add(T item, int weight) {
    _items.emplace_back(std::move(item), weight);
    _totalWeight += weight;
  }
  void Add(const Entry& entry) { Add(entry.first, entry.second); }

  /// Removes every entry of that item.
  void Remove(const T& item) {
    for (const auto& [held, weight] : _items) _totalWeight -= held == item ? weight : 0;
    std::erase_if(_items, [&](const Entry& entry) { return entry.first == item; });
  }

  void Clear() {
    _items.clear();
    _totalWeight = 0;
  }

  /// The first item when the weights do not reach the draw, as when all are zero.
  T Pick() const {
    if (_items.empty()) throw std::runtime_error("No item in list");
    std::int64_t rest = Engine::Random::Range(0, TotalWeight()) + 1;
    for (const auto& [item, weight] : _items) {
      rest -= weight;
      if (rest <= 0) return item;
    }
    return _items.front().first;
  }

 private:
  std::vector<Entry> _items;
  std::int64_t _totalWeight = 0;
};

}  // namespace BrumelToolkit::Collections
