/// A list that may be changed from a loop over it. Reads never see the changes that are queued.
#pragma once

#include <algorithm>
#include <vector>

#include "toolkit/collections/enumerate_safe_collection.h"
#include "toolkit/collections/lazy_sequence.h"

namespace BrumelToolkit::Collections {

/// The index of a change counts in the list as it is when the change is made.
template <class T>
class EnumerateSafeList final : public EnumerateSafeCollection<std::vector<T>> {
  using Base = EnumerateSafeCollection<std::vector<T>>;

 public:
  using Operation = typename Base::Operation;
  using Predicate = std::function<bool(const T&)>;
  using Base::EditSource;
  using Base::Source;

  EnumerateSafeList() = default;
  explicit EnumerateSafeList(std::vector<T> items) : Base(std::move(items)) {}
  explicit EnumerateSafeList(std::size_t capacity) { EditSource().reserve(capacity); }

  int Count() const { return static_cast<int>(Source().size()); }
  bool IsReadOnly() const { return false; }
  const T& operator[](int index) const { return Source()[Checked(index, Count())]; }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  /// These three give -1 when there is no such item.
  int IndexOf(const T& item) const {
    return FindIndex([&item](const T& other) { return other == item; });
  }
  int FindIndex(const Predicate& accepts) const {
    const auto found = std::ranges::find_if(Source(), accepts);
    return found != Source().end() ? static_cast<int>(found - Source().begin()) : -1;
  }
  int FindLastIndex(const Predicate& accepts) const {
    const auto found = std::find_if(Source().rbegin(), Source().rend(), accepts);
    return static_cast<int>(Source().rend() - found) - 1;
  }

  /// The first item accepted, or a default one.
  T Find(const Predicate& accepts) const {
    const int index = FindIndex(accepts);
    return index >= 0 ? Source()[index] : T{};
  }

  Operation SafeAdd(T item) {
    return this->WrapOperation([this, item] { EditSource().push_back(item); });
  }

  /// The sequence is walked when the change is made.
  Operation SafeAddRange(LazySequence<T> items) {
    return this->WrapOperation([this, items] {
      items.ForEach([this](T item) { EditSource().push_back(std::move(item)); });
    });
  }

  /// Keeps a copy of `items`; a view is read when the change is made.
  template <std::ranges::input_range Range>
  Operation SafeAddRange(Range items) {
    return SafeAddRange(LazySequence<T>([items](const auto& add) mutable {
      for (const auto& item : items) add(item);
    }));
  }

  Operation SafeInsert(int index, T item) {
    return this->WrapOperation([this, index, item] {
      const auto at = Source().begin() + Checked(index, Count() + 1);
      EditSource().insert(at, item);
    });
  }

  /// Replaces the item at `index`.
  Operation SafeSet(int index, T item) {
    return this->WrapOperation([this, index, item] {
      const int at = Checked(index, Count());
      EditSource()[at] = item;
    });
  }

  Operation SafeRemove(T item) {
    return SafeRemoveFirst([item](const T& other) { return other == item; });
  }

  Operation SafeRemoveFirst(Predicate accepts) {
    return this->WrapOperation([this, accepts] {
      if (const int index = FindIndex(accepts); index >= 0) RemoveAt(index);
    });
  }

  Operation SafeRemoveAll(Predicate accepts) {
    return this->WrapOperation([this, accepts] {
      // One at a time, so that a predicate that throws leaves no moved-from items behind.
      for (int i = 0; i < Count();) {
        if (accepts(Source()[i])) {
          RemoveAt(i);
        } else {
          ++i;
        }
      }
    });
  }

  Operation SafeRemoveAt(int index) {
    return this->WrapOperation([this, index] { RemoveAt(Checked(index, Count())); });
  }

 private:
  static int Checked(int index, int limit) {
    if (index < 0 || index >= limit) throw std::out_of_range("The index lies outside the list");
    return index;
  }

  void RemoveAt(int index) { EditSource().erase(Source().begin() + index); }
};

}  // namespace BrumelToolkit::Collections
