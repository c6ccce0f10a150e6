/*
 * Finds asset files through an index and keeps the objects made from them. One `Store` holds the
 * index, the loaded objects and the loads under way. `Load` first looks among the objects held for
 * the path, then has `Import` try the type's own extensions and after them JSON. Unloading touches
 * only the held objects, so the index can still serve the path again.
 */
#include "engine/assets/resources.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/assets/asset.h"
#include "engine/assets/json_assets.h"
#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

// `std::less<>` lets a `std::string_view` be looked up without making a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Store {
  Store() {
    if (fs::is_directory(Folder())) Index(Folder());
  }

  // A file ui/button.png below `folder` is entered under "ui/button" and then ".png". A later call
  // replaces an entry only where both path and extension match.
  void Index(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const fs::path path = entry.path().lexically_relative(folder).replace_extension();
      files[path.generic_string()][entry.path().extension().string()] = entry.path();
    }
  }

  /// By resource path, then by extension.
  ByName<ByName<fs::path>> files;
  /// One file can serve as several types, such as a texture and a sprite.
  ByName<std::vector<std::shared_ptr<Object>>> loaded;
  // The type is part of the key, so loading a path as one type may load the same path as another;
  // only the same pair again is a cycle.
  std::set<std::pair<std::string, const Type*>> loading;
};

bool IsTemplate(const Object& object) {
  return dynamic_cast<const SceneObject*>(&object) != nullptr;
}

// The first listed extension that has a file decides: if reading it fails, the others are not
// tried.
std::shared_ptr<Object> Import(const std::string& path, const Type& type) {
  if (const auto* importer = type.FindAttribute<Importer>()) {
    for (const std::string& extension : importer->extensions) {
      const auto file = FindFile(path, extension);
      if (!file) continue;
      try {
        return importer->read(*file, path);
      } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}{}: {}", path, extension, error.what()));
      }
    }
  }
  return LoadJsonAsset(path, type);
}

template <class Predicate>
void Forget(Predicate shouldGo) {
  for (auto& [path, assets] : Service<Store>().loaded) {
    std::erase_if(assets,
                  [&](const auto& asset) { return !IsTemplate(*asset) && shouldGo(asset); });
  }
}

}  // namespace

fs::path Folder() {
  // An executable at /opt/game/bin/game gives /opt/game/assets.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

void Mount(const fs::path& folder) { Service<Store>().Index(folder); }

std::shared_ptr<Object> Load(std::string_view path, const Type& type) {
  Store& store = Service<Store>();
  if (!store.files.contains(path)) return nullptr;
  // This reference stays good while `Import` loads other assets, since a map does not move its
  // elements and `Forget` empties the lists without erasing their keys.
  auto& loaded = store.loaded[std::string(path)];
  for (const auto& asset : loaded) {
    if (!asset->IsDestroyed() && asset->GetType().Is(type)) return asset;
  }

  const std::pair key(std::string(path), &type);
  if (!store.loading.insert(key).second) throw AssetError(key.first + " refers to itself");
  // The pair is also released when `Import` throws, or the next attempt would be taken for a
  // cycle.
  const ScopedDisposable done = Disposable([&] { store.loading.erase(key); });
  std::shared_ptr<Object> object = Import(key.first, type);
  if (auto* asset = dynamic_cast<Asset*>(object.get())) {
    asset->SetName(fs::path(path).filename().string());
  }
  // A null result is not remembered, so the next request searches again.
  if (object) loaded.push_back(object);
  return object;
}

// The path is taken by value because the coroutine still needs it after the caller's text may be
// gone.
Task<std::shared_ptr<Object>> LoadAsync(std::string path, const Type* type, CancellationToken ct) {
  co_await Yield(ct);
  co_return Load(path, *type);
}

void Unload(const Object& asset) {
  Forget([&](const auto& held) { return held.get() == &asset; });
}

void UnloadUnused() {
  // A count of one means that only the store holds it.
  Forget([](const auto& held) { return held.use_count() == 1; });
}

std::vector<std::string> List(std::string_view folder) {
  std::string prefix(folder);
  // The slash keeps "ui" from matching "uikit/panel".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> paths;
  for (const auto& [path, files] : Service<Store>().files) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

std::optional<fs::path> FindFile(std::string_view path, std::string_view extension) {
  const auto& files = Service<Store>().files;
  const auto entry = files.find(path);
  if (entry == files.end()) return std::nullopt;
  const auto file = entry->second.find(extension);
  if (file == entry->second.end()) return std::nullopt;
  return file->second;
}

}  // namespace Engine::Resources
