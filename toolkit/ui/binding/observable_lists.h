/// Lists of observable values and of nested view models, to which widgets are bound in order.
#pragma once

#include <algorithm>

#include "toolkit/ui/binding/observable_template.h"

namespace BrumelToolkit::ObservableTemplates {

class ObservableCollection {
 public:
  static void Describe(TypeBuilder<ObservableCollection>& type) {
    type.Attribute(ObservableAttribute());
  }

  virtual ~ObservableCollection() = default;
  virtual std::vector<Reflected> Elements() const = 0;
};

/// What both kinds of list share. An index out of range throws `std::out_of_range`.
template <class Item>
class ObservableList : public ObservableCollection {
 public:
  using Pointer = std::shared_ptr<Item>;

  int Count() const { return static_cast<int>(_list.size()); }
  const Pointer& operator[](int index) const { return _list.at(index); }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }
  std::vector<Reflected> Elements() const final { return *Reflected::Of(_list).Elements(); }

  void Add(Pointer item) { _list.push_back(std::move(item)); }

 protected:
  ObservableList(int count, const std::function<Pointer()>& factory) {
    for (int i = 0; i < count; ++i) Add(factory());
  }

  void Erase(const Pointer& item) {
    if (const auto at = std::ranges::find(_list, item); at != _list.end()) _list.erase(at);
  }

  std::vector<Pointer> _list;
};

template <class T>
class ObservableValueList final : public ObservableList<IObservableElement<T>> {
  using Base = ObservableList<IObservableElement<T>>;

 public:
  using typename Base::Pointer;

  ObservableValueList() : ObservableValueList(0) {}
  /// Starts with `count` elements.
  explicit ObservableValueList(int count)
      : Base(count, [] { return std::make_shared<ObservableValue<T>>(); }) {}
  ObservableValueList(int count, const std::function<Pointer()>& factory) : Base(count, factory) {}

  /// Disposes `item`, whether or not it is in the list.
  void Remove(Pointer item) {
    item->Dispose();
    this->Erase(item);
  }

  void RemoveAt(int index) {
    (*this)[index]->Dispose();
    this->_list.erase(this->_list.begin() + index);
  }
};

template <std::derived_from<ObservableTemplate> T>
class ObservableTemplateList final : public ObservableList<T> {
 public:
  ObservableTemplateList() : ObservableTemplateList(0) {}
  /// Starts with `count` view models.
  explicit ObservableTemplateList(int count)
      : ObservableList<T>(count, [] { return std::make_shared<T>(); }) {}

  /// Does not dispose `item`.
  void Remove(std::shared_ptr<T> item) { this->Erase(item); }

  void Dispose() {
    for (const auto& item : this->_list) item->Dispose();
    this->_list.clear();
  }
};

}  // namespace BrumelToolkit::ObservableTemplates
