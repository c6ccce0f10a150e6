/// Small operations on flags, collections, texts and times.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "toolkit/extensions/bit_compare.h"

namespace BrumelToolkit::CoreExtensions::CoreExt {

template <std::ranges::sized_range List>
bool IsInRange(const List& list, int index) {
  // `std::ssize` is signed, so the comparison involves no conversion of the index to unsigned. An
  // empty list has no valid index.
  return index >= 0 && index < std::ssize(list);
}

template <std::ranges::input_range Source>
std::optional<std::ranges::range_value_t<Source>> TryGetItemAt(Source&& source, int index) {
  if (index < 0) return std::nullopt;
  // Bounded by the end, so an index of 5 in a sequence of 3 stops there instead of running past
  // it. This also serves sequences without random access, which are walked step by step.
  const auto at = std::ranges::next(std::ranges::begin(source), index, std::ranges::end(source));
  if (at == std::ranges::end(source)) return std::nullopt;
  return *at;
}

template <std::ranges::sized_range List>
auto TryGetValue(const List& list, int index) {
  return TryGetItemAt(list, index);
}

/// The element of a list of `Ref` or `shared_ptr`, as a `T`. An empty element stays empty; one of
/// another type gives a warning and nothing.
template <class T, std::ranges::sized_range List>
auto TryGetValue(const List& list, int index) {
  // Picks the cast that suits the kind of pointer; only the matching branch is compiled.
  const auto cast = []<class Element>(const Element& element) {
    if constexpr (kIsRef<Element>) {
      return element.template As<T>();
    } else {
      return std::dynamic_pointer_cast<T>(element);
    }
  };
  const auto element = TryGetItemAt(list, index);
  // The outer optional tells a bad index, which leaves it without a value, from an empty element,
  // which gives it an empty pointer.
  std::optional<decltype(cast(*element))> value;
  if (element) value = cast(*element);
  if (element && *element && !*value) {
    Log::Warning("The element {} is not a {}", index, TypeOf<T>().FullName());
    value.reset();
  }
  return value;
}

// Gives a copy of the first match, not a position in the source.
template <std::ranges::input_range Source, class Predicate>
std::optional<std::ranges::range_value_t<Source>> TryFindItem(Source&& source,
                                                              Predicate predicate) {
  const auto found = std::ranges::find_if(source, predicate);
  if (found == std::ranges::end(source)) return std::nullopt;
  return *found;
}

/// -1 when there is none.
template <std::ranges::input_range Source, class Predicate>
int FindIndex(Source&& source, Predicate predicate) {
  int index = 0;
  for (const auto& item : source) {
    if (predicate(item)) return index;
    ++index;
  }
  return -1;
}

template <std::ranges::input_range Source, class Selector>
auto SelectNotNull(Source&& source, Selector selector) {
  std::vector<decltype(std::invoke(selector, *std::ranges::begin(source)))> results;
  for (const auto& item : source) {
    // Drops each result that tests false, so a selector that returns numbers loses its zeros as
    // well. The selector runs once for an item.
    if (auto result = std::invoke(selector, item)) results.push_back(std::move(result));
  }
  return results;
}

template <std::ranges::input_range Source, class Selector>
auto GroupListBy(Source&& source, Selector keySelector) {
  using Value = std::ranges::range_value_t<Source>;
  // Groups come in the order of their keys, and items keep the source's order within a group: 1 to
  // 5 by `n % 2` gives 0: {2, 4} and 1: {1, 3, 5}.
  std::map<std::decay_t<std::invoke_result_t<Selector, const Value&>>, std::vector<Value>> groups;
  for (const Value& item : source) groups[std::invoke(keySelector, item)].push_back(item);
  return groups;
}

/// A lazy view of the (key, value) pairs.
template <class Dictionary>
auto ForeachPair(Dictionary& dictionary) {
  // The view only refers to the dictionary, which must outlive it.
  return std::views::all(dictionary);
}

/// A lazy view of a sequence of sequences as one.
template <std::ranges::viewable_range Sequences>
auto ConcatAll(Sequences&& sequences) {
  // A container passed as an lvalue is likewise only referred to, while a temporary is moved into
  // the view.
  return std::views::join(std::forward<Sequences>(sequences));
}

/// The value under `key`; `factory` makes it only when it is missing.
template <class Dictionary, class Factory>
auto& SetDefault(Dictionary& dictionary, const typename Dictionary::key_type& key,
                 Factory factory) {
  const auto found = dictionary.find(key);
  // The factory runs before anything is inserted, so if it throws, the dictionary is unchanged.
  // The result refers to the stored value, not to a copy.
  return (found != dictionary.end() ? found : dictionary.emplace(key, factory()).first)->second;
}

// The result refers into the list, which must outlive it.
template <std::ranges::random_access_range List>
const auto& RandomPeek(const List& list) {
  if (list.empty()) throw std::invalid_argument("There must be at least one element in the list");
  return list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class List>
void Swap(List& list, int a, int b) {
  // With a standard container, `at` throws `std::out_of_range` for a bad index before anything is
  // swapped.
  std::swap(list.at(a), list.at(b));
}

/// Rotated towards the front by `delta` places, or towards the back when that is negative.
template <class T>
std::vector<T> Transit(std::vector<T> array, int delta) {
  if (const auto size = std::ssize(array); size > 0) {
    // The remainder keeps the sign of `delta`, so the size is added and the remainder taken again
    // to land within the array. For five elements and -2 that is (-2 + 5) % 5 = 3, and {1, 2, 3,
    // 4, 5} becomes {4, 5, 1, 2, 3}. The size test above avoids a division by zero.
    std::ranges::rotate(array, array.begin() + (delta % size + size) % size);
  }
  return array;
}

inline bool NotNullOrEmpty(std::optional<std::string_view> str) { return str && !str->empty(); }

inline std::int64_t ToTimeStamp(DateTime dateTime) {
  // The cast cuts towards zero: 1.9 seconds give 1, and -1.9 give -1 rather than -2.
  return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

inline DateTime ToDateTime(std::int64_t seconds) {
  // A double holds whole seconds exactly up to 2^53.
  return FromUnixSeconds(static_cast<double>(seconds));
}

template <class Dictionary>
void ClearEngineObjectDictionary(Dictionary& dictionary) {
  // Only the values are destroyed, not the keys. The entries go afterwards, so that none is left
  // referring to a destroyed object.
  for (const auto& [key, value] : dictionary) Destroy(value);
  dictionary.clear();
}

/// A component takes its whole scene object with it.
template <class T>
void ClearEngineObjectList(std::vector<Ref<T>>& list) {
  for (const Ref<T>& item : list) {
    const Ref<Component> component = item.template As<Component>();
    // Both branches are brought to `Ref<Object>`, as the conditional needs one common type. An
    // item that is no component is destroyed itself.
    Destroy(component ? Ref<Object>(component->GetSceneObject()) : item.template As<Object>());
  }
  list.clear();
}

}  // namespace BrumelToolkit::CoreExtensions::CoreExt
