/// Keeps one element of a view model and one tracker in step. It is polled: the side that differs
/// from the value synchronised last has changed, and when both have, the view model wins.
#pragma once

#include "toolkit/ui/binding/exceptions.h"
#include "toolkit/ui/binding/observable_element.h"

namespace BrumelToolkit::ObservableTemplates {

template <class T>
class ValueBinding final : public IValueBinding {
 public:
  /// Shows the element's value in the tracker, whatever the tracker's mode.
  ValueBinding(IObservableElement<T>& observed, TrackerHandle tracker)
      : _observed(observed),
        _tracker(tracker.Get().template As<IValueTracker<T>>()),
        _handle(std::move(tracker)),
        _checkSum(observed.Value()) {
    if (!_tracker) {
      throw InvalidTrackerException::InterfaceNotDefined(*_handle.Get(), observed.ValueType());
    }
    _tracker->SetTrackingValue(observed.Value());
  }

  Ref<IObservable> ObservedSource() const override { return _observed; }
  Ref<ITracker> TrackerSource() const override { return _handle.Get(); }
  const T& CheckSum() const { return _checkSum; }

  bool IsValid() const override {
    return _observed && _observed->IsAlive() && _tracker && _tracker->IsAlive();
  }

  void OnSync() override {
    if (_isDisposed) return;
    if (Copies(TrackMode::ObservedToTracker) && HasChanged(_observed->Value())) {
      _tracker->SetTrackingValue(_observed->Value());
      _checkSum = _observed->Value();
    }
    if (Copies(TrackMode::TrackerToObserved) && HasChanged(_tracker->TrackingValue())) {
      _observed->SetValue(_tracker->TrackingValue());
      _checkSum = _tracker->TrackingValue();
    }
  }

  void Dispose() override { _isDisposed = true; }

 private:
  bool Copies(TrackMode direction) const {
    return Util::IsFlagMatched(_tracker->GetTrackMode(), direction);
  }
  bool HasChanged(const T& value) const { return !_observed->ValueEquals(value, _checkSum); }

  Ref<IObservableElement<T>> _observed;
  Ref<IValueTracker<T>> _tracker;
  TrackerHandle _handle;  ///< A wrapper lives as long as its binding.
  T _checkSum;
  bool _isDisposed = false;
};

}  // namespace BrumelToolkit::ObservableTemplates
