/// Facts attached to a described type or member.
#pragma once

#include <memory>
#include <vector>

namespace Engine {

class Attribute {
 public:
  virtual ~Attribute() = default;
};

class AttributeList {
 public:
  void Add(std::shared_ptr<const Attribute> attribute) { _items.push_back(std::move(attribute)); }

  /// Those that are an `A` or derive from it, in order.
  template <class A>
  std::vector<const A*> All() const {
    std::vector<const A*> found;
    for (const auto& item : _items) {
      if (const auto* match = dynamic_cast<const A*>(item.get())) found.push_back(match);
    }
    return found;
  }

  template <class A>
  const A* Find() const {
    const std::vector<const A*> found = All<A>();
    return found.empty() ? nullptr : found.front();
  }

 private:
  std::vector<std::shared_ptr<const Attribute>> _items;
};

}  // namespace Engine
