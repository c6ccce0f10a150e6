/// State that exists once per run of the engine. Keeping it here and not in static variables
/// lets it end in an orderly way, and lets each test start afresh.
#pragma once

namespace Engine {

namespace Detail {
template <class T>
inline T* serviceSlot = nullptr;

void AddServiceEnd(void (*end)());
}  // namespace Detail

/// The run's one `T`, made on first use. Main thread only.
template <class T>
T& Service() {
  T*& slot = Detail::serviceSlot<T>;
  if (slot == nullptr) [[unlikely]] {
    slot = new T();
    Detail::AddServiceEnd([] {
      // The slot stays set while the destructor runs: what the service owns may still look for it.
      delete Detail::serviceSlot<T>;
      Detail::serviceSlot<T> = nullptr;
    });
  }
  return *slot;
}

/// Destroys every service, newest first. The `Runtime` calls it last.
void EndServices();

}  // namespace Engine
