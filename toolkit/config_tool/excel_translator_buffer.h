/// The byte buffer that configuration tables are written to and read from. Numbers take four bytes,
/// little-endian, and a bool one; texts and arrays follow their count. Bytes are held in a
/// `std::string`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace BrumelToolkit::ConfigTool {

enum class DataValueType : std::int32_t {
  Int32,
  Bool,
  Float,
  String,
  Int32Array,
  BoolArray,
  FloatArray,
  StringArray,
};

/// The bytes of each item of a cell, a text without its count. Only an array has other than one.
using CellValue = std::vector<std::string>;

constexpr bool IsArray(DataValueType type) {
  return type >= DataValueType::Int32Array && type <= DataValueType::StringArray;
}

/// The type of an array's items; any other type itself.
constexpr DataValueType ItemType(DataValueType type) {
  constexpr int kScalarTypes = static_cast<int>(DataValueType::Int32Array);
  return IsArray(type) ? DataValueType(static_cast<int>(type) - kScalarTypes) : type;
}

/// One item's bytes.
std::string ItemBytes(bool value);
std::string ItemBytes(int value);
std::string ItemBytes(float value);

/// Reading past `Size` throws `std::out_of_range`, and a negative count `std::overflow_error`.
class ExcelTranslatorBuffer {
  using Self = ExcelTranslatorBuffer;

 public:
  static constexpr std::uint32_t kDefaultBufferSize = 2048;

  ExcelTranslatorBuffer() = default;
  /// Holds a copy of `bytes`, to be read.
  explicit ExcelTranslatorBuffer(std::string_view bytes);
  /// Empty, with room for `size` bytes.
  explicit ExcelTranslatorBuffer(std::uint32_t size);
  /// Holds the same data, with both positions at its start.
  ExcelTranslatorBuffer(const Self& origin);
  Self& operator=(const Self&) = delete;

  /// The whole storage, which never shrinks, and its first `Size` bytes.
  std::string_view Buffer() const { return _buffer; }
  std::string_view Data() const { return Buffer().substr(0, _size); }

  /// The capacity that growth counts from; the storage may be larger.
  std::uint32_t BufferSize() const { return _bufferSize; }
  void SetBufferSize(std::uint32_t size) { _bufferSize = size; }
  /// The end of the data.
  std::uint32_t Size() const { return _size; }
  void SetSize(std::uint32_t size) { _size = size; }
  std::uint32_t ReadPosition() const { return _readPosition; }
  void SetReadPosition(std::uint32_t position) { _readPosition = position; }
  std::uint32_t WritePosition() const { return _writePosition; }
  void SetWritePosition(std::uint32_t position) { _writePosition = position; }

  /// Rewinds both positions and the capacity. `Size` and the bytes stay.
  void Reset();
  /// Makes room, at least doubling the capacity when it has to grow.
  void Grow(std::uint32_t newSize);
  /// `Grow`, and raises `Size` to match.
  void Resize(std::uint32_t newSize);

  /// Writes `bytes` as they are, at the write position.
  void Append(std::string_view bytes);
  std::string ReadBytes(std::uint32_t size);
  /// Copies as many of `size` bytes as there are and as fit at `offset`, and returns how many.
  int ReadBytes(std::span<char> dest, int offset, int size);

  Self& Write(bool value);
  Self& Write(int value);
  Self& Write(float value);
  Self& Write(std::string_view value);
  Self& Write(const char* value);
  Self& Write(DataValueType type, const CellValue& items);

  template <class T>
  Self& Write(const std::vector<T>& values) {
    Write(static_cast<int>(values.size()));
    for (const T& value : values) Write(value);
    return *this;
  }

  Self& Read(bool& value);
  Self& Read(int& value);
  Self& Read(float& value);
  Self& Read(std::string& value);
  Self& Read(DataValueType type, CellValue& items);

  template <class T>
  Self& Read(std::vector<T>& values) {
    int count = 0;
    Read(count).RequireItems(count, std::is_same_v<T, bool> ? 1 : 4);
    values.clear();
    for (T value{}; count > 0; --count) {
      Read(value);
      values.push_back(value);
    }
    return *this;
  }

  /// Throws unless what is left could hold `count` items of at least `itemSize` bytes. A count that
  /// was read must pass this before anything is allocated for it.
  void RequireItems(std::int64_t count, std::int64_t itemSize) const;

 private:
  std::int64_t BytesLeft() const;

  std::string _buffer = std::string(kDefaultBufferSize, '\0');
  std::uint32_t _bufferSize = kDefaultBufferSize;
  std::uint32_t _size = 0;
  std::uint32_t _readPosition = 0;
  std::uint32_t _writePosition = 0;
};

}  // namespace BrumelToolkit::ConfigTool
