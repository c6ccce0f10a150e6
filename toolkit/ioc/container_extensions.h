/// Registering with a container, and resolving from it.
#pragma once

#include "engine/core/object.h"
#include "toolkit/ioc/instance_factories.h"

namespace BrumelToolkit::IOC {

inline void WithSingleton(IContainer& container, const Type& type, Reflected source) {
  container.Add(type, std::make_shared<InstanceFactory::InstanceFactorySingleton>(source));
}

template <class T>
void WithSingleton(IContainer& container, const std::shared_ptr<T>& source) {
  WithSingleton(container, TypeOf<T>(), Box(source));
}

/// For a component, whose memory the container keeps; the scene still decides when it is destroyed.
template <class T>
void WithSingleton(IContainer& container, const Ref<T>& source) {
  WithSingleton<T>(container, source ? Pin(source) : nullptr);
}

inline void WithNew(IContainer& container, const Type& type) {
  container.Add(type, std::make_shared<InstanceFactory::InstanceFactoryNew<>>(type));
}

template <class T>
void WithNew(IContainer& container) {
  WithNew(container, TypeOf<T>());
}

inline void WithConstructor(IContainer& container, const Type& type,
                            std::function<Reflected()> constructor) {
  container.Add(type, std::make_shared<InstanceFactory::InstanceFactoryConstructor<>>(constructor));
}

inline void WithConstructor(IContainer& container, const Type& type,
                            std::function<Reflected(InstanceFactory::Arguments)> constructor) {
  using Factory = InstanceFactory::InstanceFactoryConstructorWithArg<>;
  container.Add(type, std::make_shared<Factory>(constructor));
}

/// Resolved only by a `Make` with exactly the argument types `Args`.
template <class T, class... Args, class Constructor>
void WithConstructor(IContainer& container, Constructor constructor) {
  using Factory = InstanceFactory::InstanceFactoryConstructor<T, Args...>;
  container.Add(TypeOf<T>(), std::make_shared<Factory>(std::move(constructor)));
}

/// Registers copies of `source` under its own run-time class.
template <class T = void>
void WithInstanceCopy(IContainer& container, Instance<T> source,
                      typename InstanceFactory::InstanceFactoryCopy<T>::CopyFunction copy = {}) {
  if (!source) throw std::invalid_argument("The source of the copies is null");
  const Type* type = nullptr;
  if constexpr (std::is_void_v<T>) {
    type = source.GetType();
  } else {
    type = Reflected::Of(source).GetType();
  }
  container.Add(*type, std::make_shared<InstanceFactory::InstanceFactoryCopy<T>>(source, copy));
}

/// The factory under `type`, which must be a `Factory`.
template <class Factory>
std::shared_ptr<Factory> GetFactory(const IContainer& container, const Type& type) {
  const std::shared_ptr<IInstanceFactory> found = container.GetFactory(type);
  if (auto factory = std::dynamic_pointer_cast<Factory>(found)) return factory;
  const IInstanceFactory& other = *found;
  throw Exceptions::InstanceFactoryTypeInvalidException(typeid(other), typeid(Factory));
}

inline Reflected Make(const IContainer& container, const Type& type) {
  return container.GetFactory(type)->GetInstance();
}

inline Reflected Make(const IContainer& container, const Type& type,
                      InstanceFactory::Arguments args) {
  using Factory = InstanceFactory::InstanceFactoryConstructorWithArg<>;
  return GetFactory<Factory>(container, type)->GetInstance(args);
}

template <class T, class... Args>
std::shared_ptr<T> Make(const IContainer& container, Args... args) {
  if constexpr (sizeof...(Args) == 0) {
    return Unbox<T>(Make(container, TypeOf<T>()));
  } else {
    using Factory = InstanceFactory::InstanceFactoryConstructor<T, Args...>;
    return GetFactory<Factory>(container, TypeOf<T>())->GetInstance(std::move(args)...);
  }
}

inline bool TryMake(const IContainer& container, const Type& type, Reflected& instance) {
  const bool exists = container.Exists(type);
  instance = exists ? Make(container, type) : Reflected();
  return exists;
}

template <class T>
bool TryMake(const IContainer& container, std::shared_ptr<T>& instance) {
  Reflected boxed;
  const bool exists = TryMake(container, TypeOf<T>(), boxed);
  instance = Unbox<T>(boxed);
  return exists;
}

template <class T>
bool Exists(const IContainer& container) {
  return container.Exists(TypeOf<T>());
}

template <class T>
void Remove(IContainer& container) {
  container.Remove(TypeOf<T>());
}

/// Fixes the key type for repeated calls.
template <class T>
class Wizard {
 public:
  explicit Wizard(IContainer& container) : _container(&container) {}

  bool IsExist() const { return Exists<T>(*_container); }
  void Remove() const { IOC::Remove<T>(*_container); }

  template <class... Args>
  std::shared_ptr<T> Make(Args... args) const {
    return IOC::Make<T>(*_container, std::move(args)...);
  }

 private:
  IContainer* _container;
};

template <class T>
Wizard<T> Let(IContainer& container) {
  return Wizard<T>(container);
}

}  // namespace BrumelToolkit::IOC
