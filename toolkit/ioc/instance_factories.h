/// The ways in which a container comes by an instance. Where a factory's type parameter is `void`,
/// its instances are `Reflected` views and their type is known only at run time.
#pragma once

#include <any>
#include <functional>
#include <span>

#include "toolkit/ioc/container.h"
#include "toolkit/utils/reflection_util.h"

namespace BrumelToolkit::IOC {

template <class T>
using Instance = std::conditional_t<std::is_void_v<T>, Reflected, std::shared_ptr<T>>;

/// What the copy factories ask a source for, before they copy it member by member.
template <class T = void>
class ICloneable {
 public:
  virtual ~ICloneable() = default;
  virtual Instance<T> Clone() const = 0;
};

/// Views `instance` as a `T`, so that a service needs no description to come back as its key type.
template <class T>
Reflected Box(const std::shared_ptr<T>& instance) {
  return instance ? Reflected(instance.get(), TypeOf<T>(), instance) : Reflected();
}
inline Reflected Box(Reflected instance) { return instance; }

/// Null stays null; an instance of another type throws `std::bad_cast`.
template <class T>
Instance<T> Unbox(const Reflected& instance) {
  if constexpr (std::is_void_v<T>) {
    return instance;
  } else {
    auto typed = instance.Share<T>();
    if (instance && !typed) throw std::bad_cast();
    return typed;
  }
}

namespace InstanceFactory {

[[noreturn]] void ThrowArgumentsRequired();
/// Throws `ConstructorException` for a type without a described constructor that takes nothing.
Reflected ConstructPlain(const Type& type);

class InstanceFactorySingleton final : public IInstanceFactory {
 public:
  explicit InstanceFactorySingleton(Reflected source) : _source(std::move(source)) {}
  Reflected GetInstance() override { return _source; }

 private:
  Reflected _source;
};

template <class T = void>
class InstanceFactoryNew final : public IInstanceFactory {
 public:
  Reflected GetInstance() override { return Box(std::make_shared<T>()); }
};

template <>
class InstanceFactoryNew<void> final : public IInstanceFactory {
 public:
  explicit InstanceFactoryNew(const Type& source) : _source(&source) {}
  Reflected GetInstance() override { return ConstructPlain(*_source); }

 private:
  const Type* _source;
};

template <class T = void, class... Args>
class InstanceFactoryConstructor final : public IInstanceFactory {
 public:
  using Constructor = std::function<Instance<T>(Args...)>;

  explicit InstanceFactoryConstructor(Constructor constructor)
      : _constructor(std::move(constructor)) {}

  Reflected GetInstance() override {
    if constexpr (sizeof...(Args) == 0) {
      return Box(_constructor());
    } else {
      ThrowArgumentsRequired();
    }
  }

  template <class... Given>
    requires(sizeof...(Given) > 0)
  Instance<T> GetInstance(Given... args) {
    return _constructor(std::move(args)...);
  }

 private:
  Constructor _constructor;
};

using Arguments = std::span<const std::any>;

template <class T = void>
using InstanceFactoryConstructorWithArg = InstanceFactoryConstructor<T, Arguments>;

template <class T = void>
class InstanceFactoryCopy final : public IInstanceFactory {
 public:
  using CopyFunction = std::function<Instance<T>(const Instance<T>&)>;

  explicit InstanceFactoryCopy(Instance<T> source, CopyFunction copyFunction = {})
      : _source(std::move(source)), _copyFunction(copyFunction ? copyFunction : DefaultCopy) {}

  Reflected GetInstance() override {
    Instance<T> copy = _copyFunction(_source);
    if constexpr (std::is_void_v<T>) {
      return copy;
    } else {
      return Reflected::Of(copy);
    }
  }

 private:
  static Instance<T> DefaultCopy(const Instance<T>& source) {
    if constexpr (std::is_void_v<T>) {
      const auto* cloneable = source.template As<ICloneable<>>();
      return cloneable != nullptr ? cloneable->Clone()
                                  : Utils::ReflectionUtil::MemberwiseClone(source);
    } else {
      if constexpr (std::is_polymorphic_v<T>) {
        if (auto* cloneable = dynamic_cast<ICloneable<T>*>(source.get())) return cloneable->Clone();
      }
      return Unbox<T>(Utils::ReflectionUtil::MemberwiseClone(Reflected::Of(source)));
    }
  }

  Instance<T> _source;
  CopyFunction _copyFunction;
};

}  // namespace InstanceFactory
}  // namespace BrumelToolkit::IOC
