/// The widget side of a binding: something that can show a value, and perhaps report one.
#pragma once

#include <memory>

#include <boost/describe/enum.hpp>

#include "engine/core/ref.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::ObservableTemplates {

class Boxed;

/// Flags: the directions in which a binding copies.
enum class TrackMode { None = 0, ObservedToTracker = 1, TrackerToObserved = 2, TwoWay = 3 };
BOOST_DESCRIBE_ENUM(TrackMode, None, ObservedToTracker, TrackerToObserved, TwoWay)

namespace Util {
constexpr bool IsFlagMatched(TrackMode source, TrackMode compareTo) {
  return (static_cast<int>(source) & static_cast<int>(compareTo)) == static_cast<int>(compareTo);
}
}  // namespace Util

/// What a tracker has once, however many value types it tracks. Trackers are `Trackable`.
class ITracker {
 public:
  virtual ~ITracker() = default;
  /// Whether it and the widget behind it still exist.
  virtual bool IsAlive() const = 0;
  virtual TrackMode GetTrackMode() const = 0;
  virtual void SetTrackMode(TrackMode mode) = 0;
};

template <class T>
class IValueTracker : public virtual ITracker {
 public:
  /// By reference, since a two-way binding asks in every frame.
  virtual const T& TrackingValue() const = 0;
  virtual void SetTrackingValue(const T& value) = 0;
};

/// A tracker that remembers the value it was given last. A class may derive from several, with one
/// overload of `Show` for each.
template <class T>
class ValueTracker : public IValueTracker<T> {
 public:
  const T& TrackingValue() const final {
    Read(_trackingValue);
    return _trackingValue;
  }
  void SetTrackingValue(const T& value) final {
    _trackingValue = value;
    Show(value);
  }

 protected:
  virtual void Show(const T& value) = 0;
  /// An input widget puts its live state in place of the remembered value.
  virtual void Read(T& /*value*/) const {}

 private:
  mutable T _trackingValue{};
};

/// A tracker that takes a setting, such as a format.
class IArgAcceptable {
 public:
  virtual ~IArgAcceptable() = default;
  virtual void AcceptArg(const Boxed& arg) = 0;
};

/// Owns a tracker that came in a `shared_ptr`, as wrappers do, and only refers to any other.
class TrackerHandle {
 public:
  TrackerHandle() = default;
  template <std::derived_from<ITracker> T>
  TrackerHandle(const Ref<T>& tracker) : _tracker(tracker) {}
  template <std::derived_from<ITracker> T>
  TrackerHandle(T& tracker) : _tracker(&tracker) {}
  template <std::derived_from<ITracker> T>
  TrackerHandle(std::shared_ptr<T> tracker) : _tracker(tracker.get()), _owned(std::move(tracker)) {}

  explicit operator bool() const { return static_cast<bool>(_tracker); }
  const Ref<ITracker>& Get() const { return _tracker; }

 private:
  Ref<ITracker> _tracker;
  std::shared_ptr<ITracker> _owned;
};

}  // namespace BrumelToolkit::ObservableTemplates
