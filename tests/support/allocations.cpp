/*
 * Replaces the program's global `new`, or hooks the sanitizer's allocator, to raise a counter,
 * whose growth during the action is the answer. Each thread has its own counter, so work that the
 * action hands to other threads is not counted.
 */
#include "tests/support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

#ifndef __has_feature
#define __has_feature(name) 0
#endif

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer has an allocator of its own, which calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

void* operator new(std::size_t size) {
  ++allocations;
  // `malloc(0)` may return null, which would pass for a lack of memory.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif

std::size_t Testing::CountAllocations(const std::function<void()>& action) {
  const std::size_t before = allocations;
  action();
  return allocations - before;
}
