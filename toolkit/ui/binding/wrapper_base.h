/// The base of trackers that stand in for a widget that knows nothing of bindings.
#pragma once

#include "engine/reflect/type.h"
#include "toolkit/ui/binding/value_tracker.h"

namespace BrumelToolkit::ObservableTemplates::Wrappers {

/// A wrapper describes this base and its constructor, through which the binder makes it, and is
/// registered so that links can name it.
template <class T>
class WrapperBase : public Trackable, public virtual ITracker {
 public:
  using Widget = T;

  static void Describe(TypeBuilder<WrapperBase>& type) { type.template Implements<ITracker>(); }

  WrapperBase(TrackMode mode, Ref<T> source) : _mode(mode), _source(std::move(source)) {}

  const Ref<T>& Source() const { return _source; }
  bool IsAlive() const final { return static_cast<bool>(_source); }
  TrackMode GetTrackMode() const final { return _mode; }
  void SetTrackMode(TrackMode mode) final { _mode = mode; }

 private:
  TrackMode _mode;
  Ref<T> _source;
};

/// A wrapper of a `T` that tracks each of `Values`.
template <class T, class... Values>
class Wrapper : public WrapperBase<T>, public ValueTracker<Values>... {
 public:
  using WrapperBase<T>::WrapperBase;

 protected:
  using ValueTracker<Values>::Read...;
};

}  // namespace BrumelToolkit::ObservableTemplates::Wrappers
