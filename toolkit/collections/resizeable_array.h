/// A growable array that keeps no order: a removal fills its gap with the last element.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace BrumelToolkit::Collections {

template <class T>
class ResizeableArray {
 public:
  /// Looks at the array afresh at every step, so the array may change under it.
  struct Iterator {
    T operator*() const { return (*array)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= array->Count(); }

    const ResizeableArray* array;
    int index = 0;
  };

  explicit ResizeableArray(int capacity = 8) { Resize(capacity); }

  int Count() const { return _count; }
  int Capacity() const { return static_cast<int>(_arr.size()); }
  Iterator begin() const { return {this}; }
  std::default_sentinel_t end() const { return {}; }

  /// Both throw `std::out_of_range`.
  decltype(auto) operator[](int index) { return _arr[Checked(index)]; }
  decltype(auto) operator[](int index) const { return _arr[Checked(index)]; }

  void Add(T item) {
    if (_count >= Capacity()) Resize(std::max(2 * Capacity(), 1));
    _arr[_count++] = std::move(item);
  }

  /// Appends, since there is no order to insert into.
  void Insert(int /*index*/, T item) { Add(std::move(item)); }

  /// -1 when there is none.
  int IndexOf(const T& item) const {
    const auto index = std::find(_arr.begin(), _arr.begin() + _count, item) - _arr.begin();
    return index < _count ? static_cast<int>(index) : -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }

  /// An index that is not in use does nothing.
  void RemoveAt(int index) {
    if (index < 0 || index >= _count) return;
    if (index < --_count) _arr[index] = std::move(_arr[_count]);
    _arr[_count] = T();
  }

  void Clear() {
    while (_count > 0) _arr[--_count] = T();
  }

  void CopyTo(std::span<T> array, int start) const {
    if (start < 0 || std::ssize(array) - start < _count) {
      throw std::out_of_range("The array is too short");
    }
    std::copy_n(_arr.begin(), _count, array.begin() + start);
  }

  /// Sets the capacity, dropping the elements that no longer fit.
  void Resize(int newSize) {
    if (newSize < 0) throw std::out_of_range("The size is negative");
    _count = std::min(_count, newSize);
    _arr.resize(newSize);
  }

 private:
  int Checked(int index) const {
    if (index < 0 || index >= _count) throw std::out_of_range("The index is out of range");
    return index;
  }

  std::vector<T> _arr;
  int _count = 0;
};

}  // namespace BrumelToolkit::Collections
