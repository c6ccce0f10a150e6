#include "toolkit/pool/object_factory.h"

#include "engine/core/service.h"

namespace BrumelToolkit::ObjectPool {
namespace {

struct MadePools : std::vector<std::string> {};

const std::string& EnsurePoolExist(const Type& type) {
  if (!Pool::IsPoolExist(type.FullName())) {
    ObjectFactory<>::AddPool(
        std::make_shared<ObjectPool<>>(type.FullName(), [&type] { return type.Construct(); }));
  }
  return type.FullName();
}

}  // namespace

Reflected ObjectFactory<>::Get(const Type& type) { return Pool::Get(EnsurePoolExist(type)); }

void ObjectFactory<>::Collect(const Reflected& item) {
  if (!item) throw PoolingException("Can't collect 'null' !");
  Pool::Collect(EnsurePoolExist(*item.GetType()), item);
}

void ObjectFactory<>::Clear() {
  for (const std::string& id : std::exchange(Service<MadePools>(), {})) Pool::RemovePool(id, true);
}

void ObjectFactory<>::AddPool(std::shared_ptr<IObjectPool> pool) {
  Pool::AddPool(pool);
  Service<MadePools>().push_back(pool->Name());
}

}  // namespace BrumelToolkit::ObjectPool
