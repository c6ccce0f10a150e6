#include "toolkit/pool/object_pool.h"

#include <fmt/core.h>

namespace BrumelToolkit::ObjectPool {

void ThrowDuplicate(const Reflected& item) {
  const auto* object = item.As<Object>();
  throw PoolingException(
      fmt::format("Duplicate pooling item >> {0}",
                  object != nullptr ? object->ToString() : item.GetType()->FullName()));
}

}  // namespace BrumelToolkit::ObjectPool
