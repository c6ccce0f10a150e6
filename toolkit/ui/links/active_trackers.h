/// Trackers that switch their own object on and off. The object has to start active, or its link
/// never wakes.
#pragma once

#include "toolkit/ui/binding/tracker_component.h"

namespace BrumelToolkit::ObservableTemplates::Components {

/// Active while the value shares a bit with `compareTo`.
class SceneObjectActiveBitCompare final : public TrackerComponent<int> {
 public:
  static void Describe(TypeBuilder<SceneObjectActiveBitCompare>& type);

  int compareTo = 0;

 private:
  void Show(const int& value) override;
};

/// Active while the value equals `compareTo`.
class SceneObjectActiveController final : public TrackerComponent<bool> {
 public:
  static void Describe(TypeBuilder<SceneObjectActiveController>& type);

  TrackMode GetTrackMode() const override { return mode; }
  void SetTrackMode(TrackMode value) override { mode = value; }

  TrackMode mode = TrackMode::ObservedToTracker;
  bool compareTo = true;

 private:
  void Show(const bool& value) override;
};

}  // namespace BrumelToolkit::ObservableTemplates::Components
