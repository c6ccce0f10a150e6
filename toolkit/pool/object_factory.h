/// Plain objects from pools that are made on demand, one for each class, named by its full name.
#pragma once

#include "toolkit/pool/pool.h"

namespace BrumelToolkit::ObjectPool {

template <class T = void>
class ObjectFactory;

/// For described classes.
template <>
class ObjectFactory<void> {
 public:
  static Reflected Get(const Type& type);
  static void Collect(const Reflected& item);
  /// Disposes the pools that either form has made.
  static void Clear();

  static void AddPool(std::shared_ptr<IObjectPool> pool);
};

template <class T>
class ObjectFactory {
 public:
  static std::shared_ptr<T> Get() { return Pool::Get<T>(EnsurePoolExist()); }
  static void Collect(const std::shared_ptr<T>& item) {
    Pool::Collect(EnsurePoolExist(), Reflected::Of(item));
  }

 private:
  static const std::string& EnsurePoolExist() {
    const std::string& id = TypeOf<T>().FullName();
    if (!Pool::IsPoolExist(id)) {
      ObjectFactory<>::AddPool(
          std::make_shared<ObjectPool<T>>(id, [] { return std::make_shared<T>(); }));
    }
    return id;
  }
};

}  // namespace BrumelToolkit::ObjectPool
