/*
 * Collects the end function of each service and runs them newest first.
 */
#include "engine/core/service.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& Ends() {
  static std::vector<void (*)()> ends;
  return ends;
}

}  // namespace

void Detail::AddServiceEnd(void (*end)()) { Ends().push_back(end); }

void EndServices() {
  while (!Ends().empty()) {
    // Taken off before it runs, because an end can make services that add their own.
    const auto end = Ends().back();
    Ends().pop_back();
    end();
  }
}

}  // namespace Engine
