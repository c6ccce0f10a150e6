/// The sources from which `Asset` loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::AssetManagement {

class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  /// Null when it has no such asset.
  virtual std::shared_ptr<Object> Load(std::string_view path, const Type& type) = 0;
  virtual void Unload(const Object& asset) = 0;
  virtual void UnloadAllUnused() = 0;
};

class IAsyncAssetLoader {
 public:
  virtual ~IAsyncAssetLoader() = default;

  virtual Task<std::shared_ptr<Object>> LoadAsync(std::string path, const Type* type,
                                                  CancellationToken ct) = 0;
};

/// The built-in resources.
class LoaderResources final : public IAssetLoader, public IAsyncAssetLoader {
 public:
  std::shared_ptr<Object> Load(std::string_view path, const Type& type) override;
  void Unload(const Object& asset) override;
  void UnloadAllUnused() override;
  /// A cancelled load gives null.
  Task<std::shared_ptr<Object>> LoadAsync(std::string path, const Type* type,
                                          CancellationToken ct) override;
};

}  // namespace BrumelToolkit::AssetManagement
