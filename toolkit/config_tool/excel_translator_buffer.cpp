/*
 * Keeps a growing byte store with separate read and write positions. Typed writes end in `Append`,
 * which grows the store and moves the write position; typed reads go through `ReadBytes`, which
 * checks the bytes left before it moves the read position. A value's type is not stored with it,
 * so a reader must ask for values in the order and with the types they were written.
 */
#include "toolkit/config_tool/excel_translator_buffer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

namespace BrumelToolkit::ConfigTool {
namespace {

using Self = ExcelTranslatorBuffer;

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();

void RequireKnown(DataValueType type, std::string_view operation) {
  if (type >= DataValueType::Int32 && type <= DataValueType::StringArray) return;
  throw std::invalid_argument(fmt::format("ExcelTranslatorBuffer.{}() 不存在的类型！ {}", operation,
                                          static_cast<int>(type)));
}

}  // namespace

std::string ItemBytes(bool value) { return {static_cast<char>(value)}; }

std::string ItemBytes(int value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  return bytes;
}

std::string ItemBytes(float value) { return ItemBytes(std::bit_cast<int>(value)); }

ExcelTranslatorBuffer::ExcelTranslatorBuffer(std::string_view bytes) : _bufferSize(0) {
  Append(bytes);
  _writePosition = 0;
}

ExcelTranslatorBuffer::ExcelTranslatorBuffer(std::uint32_t size) : _bufferSize(0) { Grow(size); }

ExcelTranslatorBuffer::ExcelTranslatorBuffer(const Self& origin) : Self(origin.Data()) {}

void ExcelTranslatorBuffer::Reset() { _bufferSize = _readPosition = _writePosition = 0; }

void ExcelTranslatorBuffer::Grow(std::uint32_t newSize) {
  if (_bufferSize >= newSize) return;
  // A capacity of 2048 asked for 2049 becomes 4096, and asked for 5000 becomes 5000. The product
  // is 64 bits wide so that doubling cannot wrap before it is capped.
  _bufferSize = std::clamp<std::uint64_t>(std::uint64_t{2} * _bufferSize, newSize, kLargest);
  if (_buffer.size() >= _bufferSize) return;
  if (_size == 0) _buffer.clear();
  _buffer.resize(_bufferSize);
}

void ExcelTranslatorBuffer::Resize(std::uint32_t newSize) {
  Grow(newSize);
  _size = std::max(_size, newSize);
}

void ExcelTranslatorBuffer::Append(std::string_view bytes) {
  const std::uint64_t end = std::uint64_t{_writePosition} + bytes.size();
  if (end > kLargest) throw std::length_error("The buffer is full");
  // Growing would take away bytes that lie in this very buffer.
  const std::string copy(bytes);
  Grow(end);
  // `SetBufferSize` can raise the capacity without adding storage, and `Grow` then returns early.
  if (end > _buffer.size()) throw std::out_of_range("The capacity is set beyond the storage");
  _buffer.replace(_writePosition, copy.size(), copy);
  _writePosition = end;
  _size = std::max(_size, _writePosition);
}

std::string ExcelTranslatorBuffer::ReadBytes(std::uint32_t size) {
  RequireItems(size, 1);
  // The read position may have been set past the storage, where `substr` would throw even for no
  // bytes.
  if (size == 0) return {};
  _readPosition += size;
  return _buffer.substr(_readPosition - size, size);
}

int ExcelTranslatorBuffer::ReadBytes(std::span<char> dest, int offset, int size) {
  const auto count = std::min<std::int64_t>({size, std::ssize(dest) - offset, BytesLeft()});
  if (offset < 0 || count <= 0) return 0;
  std::ranges::copy(ReadBytes(count), dest.begin() + offset);
  return static_cast<int>(count);
}

Self& ExcelTranslatorBuffer::Write(bool value) {
  return Write(DataValueType::Bool, {ItemBytes(value)});
}

Self& ExcelTranslatorBuffer::Write(int value) {
  return Write(DataValueType::Int32, {ItemBytes(value)});
}

Self& ExcelTranslatorBuffer::Write(float value) {
  return Write(DataValueType::Float, {ItemBytes(value)});
}

Self& ExcelTranslatorBuffer::Write(std::string_view value) {
  return Write(DataValueType::String, {std::string(value)});
}

// Without this overload a literal would go to `Write(bool)`, as pointer to bool is a built-in
// conversion and ranks above the one to `std::string_view`.
Self& ExcelTranslatorBuffer::Write(const char* value) {
  if (value == nullptr) throw std::invalid_argument("The text is missing");
  return Write(std::string_view(value));
}

// A `StringArray` of "ab" and "c" takes 15 bytes: the count 2, then 2 and "ab", then 1 and "c".
// Other items go out without a length, so they must have the width that `Read` expects for the
// type.
Self& ExcelTranslatorBuffer::Write(DataValueType type, const CellValue& items) {
  if (IsArray(type)) Write(static_cast<int>(items.size()));
  for (const std::string& item : items) {
    RequireKnown(type, "Write");
    if (ItemType(type) == DataValueType::String) Write(static_cast<int>(item.size()));
    Append(item);
  }
  return *this;
}

Self& ExcelTranslatorBuffer::Read(bool& value) {
  value = ReadBytes(1).front() != 0;
  return *this;
}

Self& ExcelTranslatorBuffer::Read(int& value) {
  std::uint32_t bits = 0;
  // Each byte enters at the top and moves down: 02 01 00 00 passes through 02000000, 01020000 and
  // 00010200 to 00000102, which is 258. `unsigned char` keeps high bytes from being sign-extended.
  for (const unsigned char byte : ReadBytes(4)) bits = bits >> 8 | std::uint32_t{byte} << 24;
  value = static_cast<int>(bits);
  return *this;
}

Self& ExcelTranslatorBuffer::Read(float& value) {
  int bits = 0;
  Read(bits);
  value = std::bit_cast<float>(bits);
  return *this;
}

Self& ExcelTranslatorBuffer::Read(std::string& value) {
  int length = 0;
  Read(length);
  value = ReadBytes(std::max(length, 0));
  return *this;
}

Self& ExcelTranslatorBuffer::Read(DataValueType type, CellValue& items) {
  items.clear();
  RequireKnown(type, "OutDynamicValue");
  const int leastSize = ItemType(type) == DataValueType::Bool ? 1 : 4;
  int count = 1;
  if (IsArray(type)) Read(count);
  RequireItems(std::max(count, 0), leastSize);
  for (; count > 0; --count) {
    int length = leastSize;
    // `Read(length)` is sequenced before the argument is evaluated, so the check sees the length
    // just read. It must stop a negative one before `ReadBytes` takes it as unsigned.
    if (ItemType(type) == DataValueType::String) Read(length).RequireItems(length, 1);
    items.push_back(ReadBytes(length));
  }
  return *this;
}

void ExcelTranslatorBuffer::RequireItems(std::int64_t count, std::int64_t itemSize) const {
  if (count < 0) throw std::overflow_error(fmt::format("The count {} is negative", count));
  // Dividing avoids an overflowing product: 10 bytes left hold at most 2 items of 4. `itemSize`
  // must not be 0.
  if (count > BytesLeft() / itemSize) throw std::out_of_range("The table's data ends too soon");
}

std::int64_t ExcelTranslatorBuffer::BytesLeft() const {
  // The read position and `Size` can be set freely: `Data` ends with the storage at the latest,
  // and a read position beyond it leaves 0.
  return std::max<std::int64_t>(std::ssize(Data()) - _readPosition, 0);
}

}  // namespace BrumelToolkit::ConfigTool
