#include "toolkit/ioc/instance_factories.h"

namespace BrumelToolkit::IOC::InstanceFactory {

void ThrowArgumentsRequired() {
  throw std::invalid_argument("Constructor require argument. Use Make function with arguments.");
}

Reflected ConstructPlain(const Type& type) {
  for (const auto constructor : type.Data().constructors) {
    if (Reflected made = constructor({})) return made;
  }
  throw Exceptions::ConstructorException(type);
}

}  // namespace BrumelToolkit::IOC::InstanceFactory
