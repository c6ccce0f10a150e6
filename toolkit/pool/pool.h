/// Every pool, by its id.
#pragma once

#include <string_view>

#include "toolkit/pool/object_pool.h"

namespace BrumelToolkit::ObjectPool::Pool {

/// Throws `PoolingException` when its name is taken.
void AddPool(std::shared_ptr<IObjectPool> pool);

/// Null for an unknown id.
std::shared_ptr<IObjectPool> TryGetPool(std::string_view poolId);
inline bool IsPoolExist(std::string_view poolId) { return TryGetPool(poolId) != nullptr; }
/// Throws `std::out_of_range` for an unknown id.
std::shared_ptr<IObjectPool> GetPool(std::string_view poolId);

/// Empty for an unknown id.
Reflected Get(std::string_view poolId);

/// Empty too when the item is not a `T`.
template <class T>
typename PoolItem<T>::Handle Get(std::string_view poolId) {
  return PoolItem<T>::Unbox(Get(poolId));
}

/// Throws `PoolingException` for an unknown id.
void Collect(std::string_view poolId, const Reflected& item);

void RemovePool(std::string_view poolId, bool dispose);
inline void RemovePool(const IObjectPool& pool, bool dispose) { RemovePool(pool.Name(), dispose); }

/// Disposes and forgets every pool.
void Clear();

}  // namespace BrumelToolkit::ObjectPool::Pool
