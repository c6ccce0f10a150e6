/// Counts items. A count may fall to zero or below, and its key stays until it is removed.
#pragma once

#include <optional>
#include <ranges>
#include <unordered_map>

namespace BrumelToolkit::Collections {

template <class T>
class Counter {
 public:
  Counter() = default;

  /// Counts the occurrences in `items`.
  template <std::ranges::input_range Items>
    requires std::convertible_to<std::ranges::range_value_t<Items>, T>
  explicit Counter(const Items& items) {
    for (const auto& item : items) AddOne(item);
  }

  void Set(const T& key, int value) { _dic[key] = value; }
  void Add(const T& key, int value) { _dic[key] += value; }
  void AddOne(const T& key) { Add(key, 1); }
  void Sub(const T& key, int value) { _dic[key] -= value; }
  void SubOne(const T& key) { Sub(key, 1); }
  void Remove(const T& key) { _dic.erase(key); }
  void Clear() { _dic.clear(); }

  /// 0 for an absent key.
  int Get(const T& key) const { return TryGetValue(key).value_or(0); }
  int operator[](const T& key) const { return Get(key); }
  bool ContainsKey(const T& key) const { return _dic.contains(key); }

  std::optional<int> TryGetValue(const T& key) const {
    const auto entry = _dic.find(key);
    if (entry == _dic.end()) return std::nullopt;
    return entry->second;
  }

  auto begin() const { return _dic.begin(); }
  auto end() const { return _dic.end(); }

 private:
  std::unordered_map<T, int> _dic;
};

}  // namespace BrumelToolkit::Collections
