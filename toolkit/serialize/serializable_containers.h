/// A dictionary and a set that an asset or a component can hold. They are stored as plain arrays,
/// which are filled just before saving and emptied into the container just after loading.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Serialize {

/// Wraps a dictionary's value in a record of its own.
template <class T>
struct Storage {
  static void Describe(TypeBuilder<Storage>& type) { type.Field("data", &Storage::data); }

  T data{};
};

/// `TValueStorage` is the value type itself, or derives from `Storage` of it.
template <class TKey, class TValue, class TValueStorage = TValue>
class SerializableDictionary : public std::map<TKey, TValue, std::less<>> {
  using Self = SerializableDictionary;

 public:
  using std::map<TKey, TValue, std::less<>>::map;

  static void Describe(TypeBuilder<Self>& type) {
    type.Field("m_keys", &Self::m_keys).Field("m_values", &Self::m_values);
  }

  template <class Dictionary>
  void CopyFrom(const Dictionary& dict) {
    this->clear();
    for (const auto& [key, value] : dict) this->insert_or_assign(key, value);
  }

  void OnBeforeSave() {
    m_keys.emplace();
    m_values.emplace();
    for (const auto& [key, value] : *this) {
      m_keys->push_back(key);
      ValueIn(m_values->emplace_back()) = value;
    }
  }

  /// Arrays that are missing or differ in length change nothing.
  void OnAfterLoad() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    this->clear();
    for (std::size_t i = 0; i < m_keys->size(); ++i) {
      this->insert_or_assign((*m_keys)[i], ValueIn((*m_values)[i]));
    }
    m_keys.reset();
    m_values.reset();
  }

 private:
  static TValue& ValueIn(TValueStorage& storage) {
    if constexpr (std::is_same_v<TValue, TValueStorage>) {
      return storage;
    } else {
      return storage.data;
    }
  }

  std::optional<std::vector<TKey>> m_keys;
  std::optional<std::vector<TValueStorage>> m_values;
};

template <class T>
class SerializableHashSet : public std::set<T, std::less<>> {
  using Self = SerializableHashSet;

 public:
  using std::set<T, std::less<>>::set;

  static void Describe(TypeBuilder<Self>& type) { type.Field("m_keys", &Self::m_keys); }

  void CopyFrom(const auto& other) {
    this->clear();
    UnionWith(other);
  }

  void UnionWith(const auto& other) { this->insert(other.begin(), other.end()); }
  void IntersectWith(const Self& other) {
    std::erase_if(*this, [&](const T& item) { return !other.contains(item); });
  }
  void ExceptWith(Self other) {
    for (const T& item : other) this->erase(item);
  }
  void SymmetricExceptWith(Self other) {
    for (const T& item : other) {
      if (this->erase(item) == 0) this->insert(item);
    }
  }

  bool IsSubsetOf(const Self& other) const { return std::ranges::includes(other, *this); }
  bool IsSupersetOf(const Self& other) const { return other.IsSubsetOf(*this); }
  bool IsProperSubsetOf(const Self& other) const { return IsSubsetOf(other) && !SetEquals(other); }
  bool IsProperSupersetOf(const Self& other) const { return other.IsProperSubsetOf(*this); }
  bool SetEquals(const Self& other) const { return std::ranges::equal(*this, other); }
  bool Overlaps(const Self& other) const {
    return std::ranges::any_of(other, [this](const T& item) { return this->contains(item); });
  }

  void OnBeforeSave() { m_keys.emplace(this->begin(), this->end()); }
  void OnAfterLoad() {
    if (m_keys) CopyFrom(*std::exchange(m_keys, std::nullopt));
  }

 private:
  std::optional<std::vector<T>> m_keys;
};

}  // namespace BrumelToolkit::Serialize
