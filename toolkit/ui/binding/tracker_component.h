/// The base of components that show values themselves, so that a link binds them without a wrapper.
#pragma once

#include "engine/scene/component.h"
#include "toolkit/ui/binding/value_tracker.h"

namespace BrumelToolkit::ObservableTemplates {

/// Override `void Show(const T&)` for each of `Ts`, and describe `Component` as the base.
template <class... Ts>
class TrackerComponent : public Component, public ValueTracker<Ts>... {
 public:
  bool IsAlive() const final { return !IsDestroyed(); }
  TrackMode GetTrackMode() const override { return TrackMode::ObservedToTracker; }
  void SetTrackMode(TrackMode) override {}
};

}  // namespace BrumelToolkit::ObservableTemplates
