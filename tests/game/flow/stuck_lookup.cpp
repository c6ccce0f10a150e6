#include "tests/game/flow/stuck_lookup.h"

#include <string_view>

#include <dlfcn.h>
#include <netdb.h>

namespace Testing {

Gate& StuckLookups() {
  static Gate& gate = *new Gate();
  return gate;
}

}  // namespace Testing

// Takes the place of the C library's lookup for the whole program, and of the sanitizers' own.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** found) {
  if (node != nullptr && std::string_view(node).ends_with(Testing::kStuckDomain)) {
    Testing::StuckLookups().Pass();
    return EAI_NONAME;
  }
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return next(node, service, hints, found);
}
