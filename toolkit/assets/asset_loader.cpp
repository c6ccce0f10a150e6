/*
 * Forwards each loader call to the engine's `Resources`, turning a cancelled async load into a
 * null result.
 */
#include "toolkit/assets/asset_loader.h"

#include "engine/assets/resources.h"

namespace BrumelToolkit::AssetManagement {

std::shared_ptr<Object> LoaderResources::Load(std::string_view path, const Type& type) {
  return Resources::Load(path, type);
}

void LoaderResources::Unload(const Object& asset) { Resources::Unload(asset); }

void LoaderResources::UnloadAllUnused() { Resources::UnloadUnused(); }

Task<std::shared_ptr<Object>> LoaderResources::LoadAsync(std::string path, const Type* type,
                                                         CancellationToken ct) {
  try {
    co_return co_await Resources::LoadAsync(std::move(path), type, std::move(ct));
  } catch (const CancelledError&) {
    // On null, `Asset::LoadAsync` moves on to the next loader and throws after the last; other
    // exceptions pass through.
    co_return nullptr;
  }
}

}  // namespace BrumelToolkit::AssetManagement
