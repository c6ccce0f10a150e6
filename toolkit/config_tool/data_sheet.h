/// A loaded configuration table: row objects by key, in the order their keys first came.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/config_tool/excel_translator_buffer.h"

namespace BrumelToolkit::ConfigTool {

/// The base of a row. A class derived from it names its table in a public static `sheetName`.
class DataBlockBase {
 public:
  virtual ~DataBlockBase() = default;

  /// Reads the row's cells in column order, and sets `KEY`. It must not load another sheet.
  virtual void DeSerialized(ExcelTranslatorBuffer& buffer) = 0;

  std::string KEY;
};

/// `Get` and `GetBlock` give null for an absent key; `Set` and `SetBlock` add or replace.
template <class T = void>
class IDataSheet {
 public:
  using Rows = std::vector<std::pair<std::string, std::shared_ptr<T>>>;

  virtual ~IDataSheet() = default;
  virtual std::shared_ptr<T> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, std::shared_ptr<T> row) = 0;
  virtual std::vector<std::shared_ptr<T>> Blocks() const = 0;
  virtual bool TryGetValue(const std::string& key, std::shared_ptr<T>& row) const = 0;
  virtual const Rows& Dataset() const = 0;

  auto begin() const { return Dataset().begin(); }
  auto end() const { return Dataset().end(); }
};

template <>
class IDataSheet<void> {
 public:
  virtual ~IDataSheet() = default;
  virtual std::shared_ptr<DataBlockBase> GetBlock(const std::string& key) const = 0;
  /// Throws `std::bad_cast` for a row of another type.
  virtual void SetBlock(const std::string& key, std::shared_ptr<DataBlockBase> row) = 0;
};

template <std::derived_from<DataBlockBase> T>
class DataSheet final : public IDataSheet<>, public IDataSheet<T> {
 public:
  using Rows = typename IDataSheet<T>::Rows;

  DataSheet(std::string sheetName, int rows, int columns)
      : sheetName(std::move(sheetName)), rows(rows), columns(columns) {}

  std::shared_ptr<T> Get(const std::string& key) const override {
    const auto place = _places.find(key);
    return place != _places.end() ? _dataset[place->second].second : nullptr;
  }

  void Set(const std::string& key, std::shared_ptr<T> row) override {
    const auto [place, isNew] = _places.try_emplace(key, _dataset.size());
    if (isNew) _dataset.emplace_back(key, nullptr);
    _dataset[place->second].second = std::move(row);
  }

  std::vector<std::shared_ptr<T>> Blocks() const override {
    std::vector<std::shared_ptr<T>> blocks;
    for (const auto& [key, row] : _dataset) blocks.push_back(row);
    return blocks;
  }

  bool TryGetValue(const std::string& key, std::shared_ptr<T>& row) const override {
    row = Get(key);
    return _places.contains(key);
  }

  bool TryGetValue(const std::string& key, std::shared_ptr<DataBlockBase>& row) const {
    row = Get(key);
    return _places.contains(key);
  }

  const Rows& Dataset() const override { return _dataset; }

  std::shared_ptr<DataBlockBase> GetBlock(const std::string& key) const override {
    return Get(key);
  }

  void SetBlock(const std::string& key, std::shared_ptr<DataBlockBase> row) override {
    const auto typed = std::dynamic_pointer_cast<T>(row);
    if (row && !typed) throw std::bad_cast();
    Set(key, typed);
  }

  /// As the table gave them.
  std::string sheetName;
  int rows;
  int columns;

 private:
  Rows _dataset;
  std::unordered_map<std::string, std::size_t> _places;
};

}  // namespace BrumelToolkit::ConfigTool
