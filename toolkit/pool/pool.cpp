#include "toolkit/pool/pool.h"

#include <map>

#include "engine/core/service.h"

namespace BrumelToolkit::ObjectPool::Pool {
namespace {

struct Pools : std::map<std::string, std::shared_ptr<IObjectPool>, std::less<>> {};

}  // namespace

void AddPool(std::shared_ptr<IObjectPool> pool) {
  if (!Service<Pools>().try_emplace(pool->Name(), pool).second) {
    throw PoolingException("duplicate pool id in global table");
  }
}

std::shared_ptr<IObjectPool> TryGetPool(std::string_view poolId) {
  const auto found = Service<Pools>().find(poolId);
  return found != Service<Pools>().end() ? found->second : nullptr;
}

std::shared_ptr<IObjectPool> GetPool(std::string_view poolId) {
  if (auto pool = TryGetPool(poolId)) return pool;
  throw std::out_of_range("There is no pool " + std::string(poolId));
}

Reflected Get(std::string_view poolId) {
  const auto pool = TryGetPool(poolId);
  return pool ? pool->GetObject() : Reflected();
}

void Collect(std::string_view poolId, const Reflected& item) {
  const auto pool = TryGetPool(poolId);
  if (!pool) throw PoolingException("Pool(" + std::string(poolId) + ") not found");
  pool->CollectObject(item);
}

void RemovePool(std::string_view poolId, bool dispose) {
  const auto pool = TryGetPool(poolId);
  if (!pool) return;
  if (dispose) pool->Dispose();
  Service<Pools>().erase(pool->Name());
}

void Clear() {
  for (const auto& [id, pool] : std::exchange(Service<Pools>(), {})) pool->Dispose();
}

}  // namespace BrumelToolkit::ObjectPool::Pool
