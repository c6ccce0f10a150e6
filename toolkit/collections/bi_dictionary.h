/// A dictionary that can be asked in both directions, and small helpers for dictionaries.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace BrumelToolkit::Collections {

namespace KeyValuePairExts {

template <class TKey, class TValue>
std::pair<TValue, std::remove_const_t<TKey>> Reverse(const std::pair<TKey, TValue>& pair) {
  return {pair.second, pair.first};
}

}  // namespace KeyValuePairExts

/// Each first has one second and each second one first, so the two directions always agree.
template <class TFirst, class TSecond>
class BiDictionary {
 public:
  using Pair = std::pair<TFirst, TSecond>;
  using ReverseDictionary = BiDictionary<TSecond, TFirst>;

  explicit BiDictionary(std::size_t capacity = 0)
      : _firstToSecond(std::make_shared<Forward>(capacity)),
        _secondToFirst(std::make_shared<Backward>(capacity)) {}
  BiDictionary(const BiDictionary&) = delete;
  BiDictionary& operator=(const BiDictionary&) = delete;

  /// The same pairs from the other side: a change through either shows in both.
  ReverseDictionary Reverse() { return {_secondToFirst, _firstToSecond}; }

  int Count() const { return static_cast<int>(_firstToSecond->size()); }
  auto begin() const { return _firstToSecond->cbegin(); }
  auto end() const { return _firstToSecond->cend(); }
  auto Keys() const { return std::views::keys(std::as_const(*_firstToSecond)); }
  auto Values() const { return std::views::values(std::as_const(*_firstToSecond)); }

  /// Throws `std::out_of_range`.
  const TSecond& operator[](const TFirst& first) const { return _firstToSecond->at(first); }

  std::optional<TSecond> TryGetValue(const TFirst& first) const {
    const auto entry = _firstToSecond->find(first);
    if (entry == _firstToSecond->end()) return std::nullopt;
    return entry->second;
  }

  bool ContainsKey(const TFirst& first) const { return _firstToSecond->contains(first); }
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }

  void CopyTo(std::span<Pair> array, std::size_t start) const {
    if (start > array.size() || array.size() - start < _firstToSecond->size()) {
      throw std::out_of_range("The array is too short");
    }
    std::ranges::copy(*this, array.subspan(start).begin());
  }

  /// Throws `std::invalid_argument`, and changes nothing, when either has a partner already.
  void Add(const TFirst& first, const TSecond& second) {
    if (ContainsKey(first) || _secondToFirst->contains(second)) {
      throw std::invalid_argument("An item with the same key has already been added");
    }
    _firstToSecond->emplace(first, second);
    _secondToFirst->emplace(second, first);
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  /// Pairs the two, removing their earlier partners. Takes copies, since either argument may lie in
  /// a pair that goes.
  void Set(TFirst first, TSecond second) {
    Remove(first);
    Reverse().Remove(second);
    Add(first, second);
  }

  bool Remove(const TFirst& first) {
    const auto node = _firstToSecond->extract(first);
    if (node) _secondToFirst->erase(node.mapped());
    return !node.empty();
  }
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

  void Clear() {
    _firstToSecond->clear();
    _secondToFirst->clear();
  }

 private:
  template <class, class>
  friend class BiDictionary;

  using Forward = std::unordered_map<TFirst, TSecond>;
  using Backward = std::unordered_map<TSecond, TFirst>;

  BiDictionary(std::shared_ptr<Forward> forward, std::shared_ptr<Backward> backward)
      : _firstToSecond(std::move(forward)), _secondToFirst(std::move(backward)) {}

  std::shared_ptr<Forward> _firstToSecond;
  std::shared_ptr<Backward> _secondToFirst;
};

/// Shows any dictionary, which must outlive it, as a plain array of pairs.
template <class TKey, class TValue>
class DictionaryDebugView {
 public:
  using Pairs = std::vector<std::pair<TKey, TValue>>;

  template <class Dictionary>
  explicit DictionaryDebugView(const Dictionary* dictionary)
      : _items([dictionary] { return Pairs(dictionary->begin(), dictionary->end()); }) {
    if (dictionary == nullptr) throw std::invalid_argument("dictionary is null");
  }

  Pairs Items() const { return _items(); }

 private:
  std::function<Pairs()> _items;
};

}  // namespace BrumelToolkit::Collections
