/// A hash map that may be changed from a loop over it. Reads never see the changes that are queued.
#pragma once

#include <unordered_map>

#include "toolkit/collections/enumerate_safe_collection.h"

namespace BrumelToolkit::Collections {

template <class TKey, class TValue>
class EnumerateSafeDictionary final
    : public EnumerateSafeCollection<std::unordered_map<TKey, TValue>> {
 public:
  using Operation = typename EnumerateSafeDictionary::EnumerateSafeCollection::Operation;

  /// Throws `std::out_of_range` for a key that is missing.
  const TValue& operator[](const TKey& key) const { return this->Source().at(key); }

  Operation SafeSet(TKey key, TValue value) {
    return this->WrapOperation(
        [this, key, value] { this->EditSource().insert_or_assign(key, value); });
  }

  /// The change fails if the key is present by then.
  Operation SafeAdd(TKey key, TValue value) {
    return this->WrapOperation([this, key, value] {
      if (this->Source().contains(key)) throw std::invalid_argument("The key is already present");
      this->EditSource().emplace(key, value);
    });
  }

  Operation SafeRemove(TKey key) {
    return this->WrapOperation([this, key] {
      if (this->Source().contains(key)) this->EditSource().erase(key);
    });
  }
};

}  // namespace BrumelToolkit::Collections
