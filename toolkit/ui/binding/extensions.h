/// How a view starts its view model's watcher, and binds widgets to it.
#pragma once

#include "engine/core/object.h"
#include "toolkit/ui/binding/observable_template.h"

namespace BrumelToolkit::ObservableTemplates {
inline namespace Extensions {

/// Each replaces the watcher, and makes the view model active.
void WatchOnEveryUpdate(ObservableTemplate& viewModel);
void WatchOnTimeInterval(ObservableTemplate& viewModel, TimeSpan time);

/// Binds the fields of `bindTarget` that carry track attributes.
void DynamicBindStructure(ObservableTemplate& viewModel, const Reflected& bindTarget);
/// Unbinds those of its public `TrackValueAttribute` fields that are trackers themselves.
void DynamicUnBindStructure(ObservableTemplate& viewModel, const Reflected& bindTarget);

void DynamicAddTracker(ObservableTemplate& viewModel, const TrackerHandle& tracker,
                       const std::string& bindValueName);
void DynamicRemoveTracker(ObservableTemplate& viewModel, const Ref<Trackable>& tracker);

/// Binds `widget` through a wrapper of the given class.
void DynamicBindObject(ObservableTemplate& viewModel, Object& widget, const Type& wrapperType,
                       const std::string& bindValueName,
                       TrackMode mode = TrackMode::ObservedToTracker, const Boxed& feedArg = {});
/// Binds it through the wrapper registered for its class, or else as a tracker itself.
void DynamicBindObject(ObservableTemplate& viewModel, Object& widget,
                       const std::string& bindValueName,
                       TrackMode mode = TrackMode::ObservedToTracker, const Boxed& feedArg = {});

}  // namespace Extensions
}  // namespace BrumelToolkit::ObservableTemplates
