/// A registry from an exact type to the factory of its instances.
#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/disposable.h"
#include "engine/reflect/type.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::IOC {

class IInstanceFactory : public IDisposable {
 public:
  /// A view that owns its instance, or an empty one.
  virtual Reflected GetInstance() = 0;
  void Dispose() override {}
};

class IContainer {
 public:
  virtual ~IContainer() = default;

  /// Replaces an earlier factory without disposing it.
  virtual void Add(const Type& type, std::shared_ptr<IInstanceFactory> factory) = 0;
  /// Disposes the factory, if there is one.
  virtual void Remove(const Type& type) = 0;
  virtual bool Exists(const Type& type) const = 0;
  /// Throws `InstanceFactoryNotFoundException`.
  virtual std::shared_ptr<IInstanceFactory> GetFactory(const Type& type) const = 0;
};

class Container : public IContainer {
 public:
  void Add(const Type& type, std::shared_ptr<IInstanceFactory> factory) override;
  void Remove(const Type& type) override;
  bool Exists(const Type& type) const override { return factories.contains(&type); }
  std::shared_ptr<IInstanceFactory> GetFactory(const Type& type) const override;

 protected:
  std::unordered_map<const Type*, std::shared_ptr<IInstanceFactory>> factories;
};

class InstanceFactoryNotFoundException : public std::runtime_error {
 public:
  explicit InstanceFactoryNotFoundException(const Type& type)
      : std::runtime_error("Not found factory of type " + type.FullName()) {}
};

class InstanceNotFoundException : public std::runtime_error {
 public:
  explicit InstanceNotFoundException(const Type& type)
      : std::runtime_error("Not found instance of (" + type.FullName() + ")") {}
};

namespace Exceptions {

class ConstructorException : public std::runtime_error {
 public:
  explicit ConstructorException(const Type& type)
      : std::runtime_error("Invalid constructor of type " + type.FullName()) {}
};

class InstanceFactoryTypeInvalidException : public std::runtime_error {
 public:
  InstanceFactoryTypeInvalidException(const std::type_info& typeOfThis,
                                      const std::type_info& typeMustBe);

  const std::type_info& TypeOfThis() const { return *_typeOfThis; }
  const std::type_info& TypeMustBe() const { return *_typeMustBe; }

 private:
  const std::type_info* _typeOfThis;
  const std::type_info* _typeMustBe;
};

}  // namespace Exceptions
}  // namespace BrumelToolkit::IOC
