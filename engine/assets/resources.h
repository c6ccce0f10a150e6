/// The built-in assets by resource path: a file's path below assets/, without its extension. Paths
/// are only ever looked up in an index, so none can reach another file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"

namespace Engine {

/// A damaged asset. The message names the file and, in a template, the object.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Resources {

/// assets/ beside the folder of the executable. It may not exist.
std::filesystem::path Folder();

/// Adds the files below `folder` to the index, ahead of those with the same names.
void Mount(const std::filesystem::path& folder);

/// The asset of that type at `path`, loaded once; null when there is none. A template is of type
/// `SceneObject`. Throws `AssetError`.
std::shared_ptr<Object> Load(std::string_view path, const Type& type);

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::dynamic_pointer_cast<T>(Load(path, TypeOf<T>()));
}

/// `Load` on the next frame, unless `ct` is cancelled first.
Task<std::shared_ptr<Object>> LoadAsync(std::string path, const Type* type,
                                        CancellationToken ct = {});

/// Forgets a loaded asset; those who hold it keep it. Templates stay, since others refer to them.
void Unload(const Object& asset);
/// Forgets every asset that nobody else holds.
void UnloadUnused();

/// The resource paths below `folder` at any depth, sorted; all of them for an empty text.
std::vector<std::string> List(std::string_view folder);

/// The file with that resource path and extension (".json"), if there is one.
std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);

}  // namespace Resources
}  // namespace Engine
