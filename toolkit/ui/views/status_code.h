/// Where a view stands in its life.
#pragma once

#include <functional>

namespace BrumelToolkit::UI {

// The hundreds group the states: 100 is closed and 200 opened, with the transitions counted up
// from there. Negative values mark a view that is no longer usable.
enum class UiViewStatus {
  DefaultState = 0,
  Closed = 100,
  Closing = 101,
  Opened = 200,
  Opening = 201,
  Destroyed = -1,
  Invalid = -999,
};

/// Opening and closing each have a band of 50 codes, for views with stages of their own.
struct StatusCode {
  // Both constructors are implicit, so a code can be compared directly with a `UiViewStatus` or an
  // `int`.
  constexpr StatusCode(int value = 0) : code(value) {}
  constexpr StatusCode(UiViewStatus status) : code(static_cast<int>(status)) {}

  constexpr bool IsDefault() const { return code == 0; }
  // 0 is neither valid nor invalid; only `IsDefault` holds for it.
  constexpr bool IsValid() const { return code > 0; }
  constexpr bool IsInvalid() const { return code < 0; }
  constexpr bool IsClosed() const { return code == 100; }
  // 150 is still closing, while 151 is valid but matches no named stage.
  constexpr bool IsClosing() const { return code >= 101 && code <= 150; }
  constexpr bool IsOpened() const { return code == 200; }
  constexpr bool IsOpening() const { return code >= 201 && code <= 250; }

  friend constexpr bool operator==(StatusCode, StatusCode) = default;
  friend constexpr int operator^(StatusCode a, StatusCode b) { return a.code ^ b.code; }
  friend constexpr int operator&(StatusCode a, StatusCode b) { return a.code & b.code; }
  friend constexpr int operator|(StatusCode a, StatusCode b) { return a.code | b.code; }

  int code;
};

}  // namespace BrumelToolkit::UI

template <>
struct std::hash<BrumelToolkit::UI::StatusCode> {
  // A negative code wraps to a large value, which is harmless in a hash.
  std::size_t operator()(BrumelToolkit::UI::StatusCode status) const { return status.code; }
};
