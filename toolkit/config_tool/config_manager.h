/// Loads each configuration table at its first use, and keeps it by the type of its rows.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <typeindex>

#include "engine/reflect/type.h"
#include "toolkit/config_tool/translator_table.h"

namespace BrumelToolkit::ConfigTool {

/// The binary form of the table with that name, if there is one.
using ConfigLoadDelegate = std::function<std::optional<std::string>(const std::string& sheetName)>;

class ConfigManager {
 public:
  explicit ConfigManager(ConfigLoadDelegate method = {}) : _configLoader(std::move(method)) {}

  /// The sheets that are loaded stay.
  void SetLoadByteMethod(ConfigLoadDelegate method) { _configLoader = std::move(method); }

  std::optional<std::string> LoadConfigBytes(const std::string& configName) const {
    return _configLoader ? _configLoader(configName) : std::nullopt;
  }

  template <class T>
  static std::string GetSheetName() {
    if constexpr (requires { std::string(T::sheetName); }) {
      return std::string(T::sheetName);
    } else {
      throw std::logic_error(Engine::TypeOf<T>().FullName() + " has no sheetName");
    }
  }

  /// Throws, and keeps nothing, when the table is missing or damaged.
  template <class T>
  std::shared_ptr<IDataSheet<T>> GetOrLoadDataSheet() {
    if (!_sheets.contains(typeid(T))) {
      const std::string name = GetSheetName<T>();
      const auto bytes = LoadConfigBytes(name);
      if (!bytes) throw std::runtime_error("There is no table " + name);
      _sheets.emplace(typeid(T), TranslatorTable::ToTableCache<T>(*bytes));
    }
    return std::static_pointer_cast<DataSheet<T>>(_sheets.at(typeid(T)));
  }

  /// Null for an absent key.
  template <class T>
  std::shared_ptr<T> Get(const std::string& key) {
    return GetOrLoadDataSheet<T>()->Get(key);
  }

  template <class T>
  std::vector<std::shared_ptr<T>> GetAll() {
    return GetOrLoadDataSheet<T>()->Blocks();
  }

  /// The first row that satisfies `predicate`, or null.
  template <class T, std::predicate<const T&> Predicate>
  std::shared_ptr<T> Find(Predicate predicate) {
    for (const std::shared_ptr<T>& row : GetAll<T>()) {
      if (row && predicate(*row)) return row;
    }
    return nullptr;
  }

  template <class T>
  bool TryGetEntry(const std::string& key, std::shared_ptr<T>& row) {
    return GetOrLoadDataSheet<T>()->TryGetValue(key, row);
  }

  template <class T>
  void UnloadConfig() {
    _sheets.erase(typeid(T));
  }

 private:
  std::map<std::type_index, std::shared_ptr<IDataSheet<>>> _sheets;
  ConfigLoadDelegate _configLoader;
};

}  // namespace BrumelToolkit::ConfigTool
