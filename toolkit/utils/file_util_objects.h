/// The part of `FileUtil` that keeps values in files: texts, numbers, described records and lists
/// of them. A failure, such as a file that holds another type, is logged.
#pragma once

#include <functional>
#include <vector>

#include "engine/reflect/codec.h"
#include "toolkit/utils/file_util_detail.h"

namespace BrumelToolkit::Utils::FileUtil {
namespace Detail {

std::string WriteDocument(const std::function<void(const JsonWriter&)>& write);
void ReadDocument(const Path& path, const std::function<void(const JsonReader&)>& read);

template <class T>
std::string Serialize(const T& value) {
  return WriteDocument([&](const JsonWriter& json) { SaveValue(value, json); });
}

template <class T>
T Deserialize(const Path& path) {
  T value{};
  ReadDocument(path, [&](const JsonReader& json) { LoadValue(value, json); });
  return value;
}

}  // namespace Detail

template <Storable T>
bool WriteObject(const Path& path, const T& o) {
  return Detail::Logged([&] { return WriteAllBytes(path, Detail::Serialize(o)); });
}

template <Storable T>
std::optional<T> ReadObject(const Path& path) {
  return Detail::Logged([&] { return std::optional(Detail::Deserialize<T>(path)); });
}

/// Through the staging file, like `SafeWriteAllBytes`.
template <Storable T>
bool SafeBinaryFormatterWrite(const Path& path, const T& contents) {
  return Detail::Logged([&] { return SafeWriteAllBytes(path, Detail::Serialize(contents)); });
}

/// A staging file that can be read holds a later write than the file, so both readers prefer it.
std::optional<std::string> SafeBinaryFormatterReadText(const Path& path);

/// Empty when neither file gives a list.
template <Storable T>
std::vector<T> SafeBinaryFormatterReadList(const Path& path) {
  std::vector<T> list;
  for (const Path& file : {path, StagingFile(path)}) {
    Log::Guarded([&] {
      if (!exists(file)) return;
      list = file_size(file) == 0 ? std::vector<T>() : Detail::Deserialize<std::vector<T>>(file);
    });
  }
  return list;
}

}  // namespace BrumelToolkit::Utils::FileUtil
