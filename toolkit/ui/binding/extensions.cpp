#include "toolkit/ui/binding/extensions.h"

#include "engine/core/streams.h"
#include "toolkit/ui/binding/binding_util.h"
#include "toolkit/ui/binding/dynamic_binder.h"

namespace BrumelToolkit::ObservableTemplates {
inline namespace Extensions {

using Utils::ReflectionUtil::GetAllFieldsByAttribute;

void WatchOnEveryUpdate(ObservableTemplate& viewModel) {
  viewModel.SetWatcher(EveryFrame);
  viewModel.SetActive(true);
}

void WatchOnTimeInterval(ObservableTemplate& viewModel, TimeSpan time) {
  viewModel.SetWatcher(std::bind_front(Interval, static_cast<float>(TotalSeconds(time))));
  viewModel.SetActive(true);
}

void DynamicBindStructure(ObservableTemplate& viewModel, const Reflected& bindTarget) {
  DynamicBinder::BindStructure(bindTarget, viewModel).ForEach([&](BindingPtr binding) {
    viewModel.HandleBinding(std::move(binding));
  });
}

void DynamicUnBindStructure(ObservableTemplate& viewModel, const Reflected& bindTarget) {
  if (!bindTarget) throw std::invalid_argument("There is no structure to unbind");
  for (const Member* field : GetAllFieldsByAttribute<TrackValueAttribute>(*bindTarget.GetType())) {
    const Ref tracker = Util::Cast<ITracker>(field->View(bindTarget));
    if (tracker) viewModel.RemoveTracker(tracker.As<Trackable>());
  }
}

void DynamicAddTracker(ObservableTemplate& viewModel, const TrackerHandle& tracker,
                       const std::string& bindValueName) {
  viewModel.HandleBinding(Util::CreateBinding(viewModel.RequireField(bindValueName), tracker));
}

void DynamicRemoveTracker(ObservableTemplate& viewModel, const Ref<Trackable>& tracker) {
  viewModel.RemoveTracker(tracker);
}

void DynamicBindObject(ObservableTemplate& viewModel, Object& widget, const Type& wrapperType,
                       const std::string& bindValueName, TrackMode mode, const Boxed& feedArg) {
  const TrackerHandle wrapper =
      DynamicBinder::TryCreateWrapper(Reflected::Of(widget), wrapperType, mode, feedArg);
  if (!wrapper) throw InvalidTrackerException::NotFound(widget.ToString());
  DynamicAddTracker(viewModel, wrapper, bindValueName);
}

void DynamicBindObject(ObservableTemplate& viewModel, Object& widget,
                       const std::string& bindValueName, TrackMode mode, const Boxed& feedArg) {
  DynamicAddTracker(viewModel, DynamicBinder::RequireTracker(Reflected::Of(widget), mode, feedArg),
                    bindValueName);
}

}  // namespace Extensions
}  // namespace BrumelToolkit::ObservableTemplates
