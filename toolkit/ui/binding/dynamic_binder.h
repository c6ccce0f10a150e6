/// Chooses the tracker for a widget, and turns the track attributes of a view into bindings. The
/// functions named `Try` give an empty handle when they have no tracker to offer.
#pragma once

#include <map>

#include "toolkit/ui/binding/observable_template.h"
#include "toolkit/ui/binding/track_attributes.h"
#include "toolkit/ui/binding/tracker_registry.h"

namespace BrumelToolkit::ObservableTemplates::DynamicBinder {

using WrapperTypes = std::map<std::string, const Type*, std::less<>>;

/// Starts with the default registry. The last one is asked first.
std::vector<std::shared_ptr<const IWrapTrackerRegistry>>& WrapTrackerRegistries();

/// Fills `types` with the registered wrapper classes by their short names.
void CollectWrapperTypes(WrapperTypes& types);
/// The wrapper class of that name, else any registered type of that name, else null.
const Type* GetWrapperType(std::string_view wrapperName);

/// Does nothing for an empty argument, or a tracker that takes none.
void FeedArg(const TrackerHandle& tracker, const Boxed& arg);

TrackerHandle TryCreateWrapper(const Reflected& widget, const Type& wrapperType, TrackMode mode,
                               const Boxed& feedArg = {});
TrackerHandle TryGetRegisteredTracker(const Reflected& widget, TrackMode mode,
                                      const Boxed& feedArg = {});
/// The widget itself, which keeps its own mode.
TrackerHandle TryGetTrackerByInterface(const Reflected& widget, const Boxed& feedArg = {});
/// A registered wrapper, else the widget itself. Throws `InvalidTrackerException` for neither.
TrackerHandle RequireTracker(const Reflected& widget, TrackMode mode, const Boxed& feedArg);

/// These take the wrapper class, the mode and the argument from the attributes of `field`.
TrackerHandle TryCreateWrapper(const Reflected& widget, const Member& field);
TrackerHandle TryGetRegisteredTracker(const Reflected& widget, const Member& field);
/// The named wrapper, else a registered one, else the widget itself.
TrackerHandle TryCreateTrackerForField(const Reflected& widget, const Member& field);

BindingPtr CreateBinding(const TrackerHandle& tracker, const Reflected& observable);
BindingPtr BindCommonField(const Reflected& widget, const Member& field, const Reflected& tracked);

// The sequences read nothing until they are walked. They keep the memory of an engine object that
// they are given; any other borrowed value must last until then.

/// The bindings that the track attribute of one field asks for.
BindingSequence Bind(const Reflected& owner, const Member& field,
                     Ref<ObservableTemplate> viewModel);
/// Those of every field, but for the private fields of base classes.
BindingSequence BindStructure(const Reflected& structure, Ref<ObservableTemplate> viewModel);

using StructureBindFunc = std::function<BindingSequence(const Reflected&, Ref<ObservableTemplate>)>;
using CommonBindFunc = std::function<BindingPtr(const Reflected& widget, const Reflected& value)>;

/// Pairs two containers until either ends or has a gap. A widget whose class carries
/// `TrackTemplateAttribute` is bound as a structure.
BindingSequence BindEnumerable(Reflected widgets, Reflected values,
                               StructureBindFunc structureBindFunc, CommonBindFunc commonBindFunc);
BindingSequence BindEnumerable(Reflected widgets, const Member& field, Reflected values);

}  // namespace BrumelToolkit::ObservableTemplates::DynamicBinder
