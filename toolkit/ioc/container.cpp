#include "toolkit/ioc/container.h"

#include <fmt/core.h>

namespace BrumelToolkit::IOC {

void Container::Add(const Type& type, std::shared_ptr<IInstanceFactory> factory) {
  // The old instance may end here, and it may look into the container as it does.
  std::swap(factories[&type], factory);
}

void Container::Remove(const Type& type) {
  if (!Exists(type)) return;
  const auto factory = GetFactory(type);
  factory->Dispose();
  factories.erase(&type);
}

std::shared_ptr<IInstanceFactory> Container::GetFactory(const Type& type) const {
  const auto found = factories.find(&type);
  if (found == factories.end()) throw InstanceFactoryNotFoundException(type);
  return found->second;
}

Exceptions::InstanceFactoryTypeInvalidException::InstanceFactoryTypeInvalidException(
    const std::type_info& typeOfThis, const std::type_info& typeMustBe)
    : std::runtime_error(fmt::format("Instance factory must be {0}, but it is {1}.",
                                     FullNameOf(typeMustBe), FullNameOf(typeOfThis))),
      _typeOfThis(&typeOfThis),
      _typeMustBe(&typeMustBe) {}

}  // namespace BrumelToolkit::IOC
