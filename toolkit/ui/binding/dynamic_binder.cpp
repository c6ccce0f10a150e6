#include "toolkit/ui/binding/dynamic_binder.h"

#include "engine/core/service.h"
#include "toolkit/ui/binding/binding_util.h"
#include "toolkit/ui/binding/wrapper_base.h"

namespace BrumelToolkit::ObservableTemplates::DynamicBinder {

using namespace Utils::ReflectionUtil;

namespace {

struct State {
  State() { CollectWrapperTypes(cachedWrapperTypes); }

  std::vector<std::shared_ptr<const IWrapTrackerRegistry>> registries{
      std::make_shared<DefaultTrackerRegistry>()};
  WrapperTypes cachedWrapperTypes;
};

TrackerHandle Fed(TrackerHandle tracker, const Boxed& arg) {
  FeedArg(tracker, arg);
  return tracker;
}

Reflected Pinned(const Reflected& value) {
  auto* object = value.As<Object>();
  return object != nullptr ? value.OwnedBy(object->shared_from_this()) : value;
}

void RequireWidgetList(const Reflected& widgets, const Member& field) {
  if (widgets.Elements()) return;
  throw InvalidTrackerException(fmt::format("The filed({} {}) is defined {}, but not implement {}",
                                            field.DeclaredType().FullName(), field.Name(),
                                            "TrackListAttribute", "IEnumerable"));
}

}  // namespace

std::vector<std::shared_ptr<const IWrapTrackerRegistry>>& WrapTrackerRegistries() {
  return Service<State>().registries;
}

void CollectWrapperTypes(WrapperTypes& types) {
  types.clear();
  for (const Type* type : RegisteredTypes()) {
    if (type->IsAbstract() || !IsSubclassOf(type, GenericTypeOf<Wrappers::WrapperBase>())) continue;
    const auto [stored, isNew] = types.emplace(type->Name(), type);
    if (isNew) continue;
    Log::Warning("Type({}) has a duplicate name with {}.", type->Name(),
                 stored->second->FullName());
  }
}

const Type* GetWrapperType(std::string_view wrapperName) {
  const WrapperTypes& cached = Service<State>().cachedWrapperTypes;
  const auto found = cached.find(wrapperName);
  return found != cached.end() ? found->second : FindType(wrapperName);
}

void FeedArg(const TrackerHandle& tracker, const Boxed& arg) {
  if (const auto taker = tracker.Get().As<IArgAcceptable>(); taker && arg) taker->AcceptArg(arg);
}

TrackerHandle TryCreateWrapper(const Reflected& widget, const Type& wrapperType, TrackMode mode,
                               const Boxed& feedArg) {
  return Fed(Util::CreateTracker(wrapperType, mode, widget), feedArg);
}

TrackerHandle TryGetRegisteredTracker(const Reflected& widget, TrackMode mode,
                                      const Boxed& feedArg) {
  if (!widget) return {};
  const auto& registries = WrapTrackerRegistries();
  for (auto registry = registries.rbegin(); registry != registries.rend(); ++registry) {
    if (const Type* wrapperType = (*registry)->TryFindTrackerType(*widget.GetType())) {
      return TryCreateWrapper(widget, *wrapperType, mode, feedArg);
    }
  }
  return {};
}

TrackerHandle TryGetTrackerByInterface(const Reflected& widget, const Boxed& feedArg) {
  return Fed(Ref(Util::Cast<ITracker>(widget)), feedArg);
}

TrackerHandle RequireTracker(const Reflected& widget, TrackMode mode, const Boxed& feedArg) {
  if (auto wrapper = TryGetRegisteredTracker(widget, mode, feedArg)) return wrapper;
  if (auto itself = TryGetTrackerByInterface(widget, feedArg)) return itself;
  throw InvalidTrackerException::NotFound(Util::TextForm(widget));
}

TrackerHandle TryCreateWrapper(const Reflected& widget, const Member& field) {
  const auto* use = field.Attributes().Find<UseWrapperAttribute>();
  return use != nullptr ? Fed(Util::CreateTracker(*use, widget), use->arg) : TrackerHandle();
}

TrackerHandle TryGetRegisteredTracker(const Reflected& widget, const Member& field) {
  const auto* mode = field.Attributes().Find<TrackModeAttribute>();
  const auto* feed = field.Attributes().Find<FeedArgAttribute>();
  return TryGetRegisteredTracker(widget,
                                 mode != nullptr ? mode->trackMode : TrackMode::ObservedToTracker,
                                 feed != nullptr ? feed->arg : Boxed());
}

TrackerHandle TryCreateTrackerForField(const Reflected& widget, const Member& field) {
  if (auto named = TryCreateWrapper(widget, field)) return named;
  if (auto registered = TryGetRegisteredTracker(widget, field)) return registered;
  return TryGetTrackerByInterface(widget);
}

BindingPtr CreateBinding(const TrackerHandle& tracker, const Reflected& observable) {
  return Util::CreateBinding(observable, tracker);
}

BindingPtr BindCommonField(const Reflected& widget, const Member& field, const Reflected& tracked) {
  const TrackerHandle tracker = TryCreateTrackerForField(widget, field);
  if (!tracker) throw CreateTrackerException(widget ? Util::TextForm(widget) : field.Name());
  return CreateBinding(tracker, tracked);
}

BindingSequence Bind(const Reflected& owner, const Member& field,
                     Ref<ObservableTemplate> viewModel) {
  return BindingSequence([owner = Pinned(owner), &field, viewModel](const auto& yield) {
    const auto* track = field.Attributes().Find<TrackAttribute>();
    if (track == nullptr) return;
    const Reflected widget = field.View(owner);
    if (track->GetTrackType() == TrackType::List) RequireWidgetList(widget, field);
    const std::string& target = track->trackingTarget;
    const Reflected tracked = viewModel->GetField(target);
    if (!tracked) throw ObservableValueNotFoundException(field, target);

    switch (track->GetTrackType()) {
      case TrackType::Value:
        return yield(BindCommonField(widget, field, tracked));
      case TrackType::List:
        return BindEnumerable(widget, field, tracked).ForEach(yield);
      case TrackType::Template:
        return BindStructure(widget, Util::RequireTemplate(tracked, target)).ForEach(yield);
      case TrackType::None:
        return;
    }
  });
}

BindingSequence BindStructure(const Reflected& structure, Ref<ObservableTemplate> viewModel) {
  return BindingSequence([structure = Pinned(structure), viewModel](const auto& yield) {
    if (!structure) throw std::invalid_argument("There is no structure to bind");
    const Type& type = *structure.GetType();
    for (const Member* field : GetMembers(type, MemberKind::Field, {})) {
      if (!field->IsPublic() && field->DeclaringType() != type) continue;
      Bind(structure, *field, viewModel).ForEach(yield);
    }
  });
}

BindingSequence BindEnumerable(Reflected widgets, Reflected values,
                               StructureBindFunc structureBindFunc, CommonBindFunc commonBindFunc) {
  return BindingSequence([=](const auto& yield) {
    const auto allWidgets = Util::RequireElements(widgets, "the list of widgets");
    const auto allValues = Util::RequireElements(values, "the bound field");
    for (std::size_t i = 0; i < std::min(allWidgets.size(), allValues.size()); ++i) {
      const Reflected& widget = allWidgets[i];
      const Reflected& value = allValues[i];
      if (!widget || !value) return;
      if (widget.GetType()->FindAttribute<TrackTemplateAttribute>() != nullptr) {
        structureBindFunc(widget, Util::RequireTemplate(value, Util::TextForm(value)))
            .ForEach(yield);
      } else {
        yield(commonBindFunc(widget, value));
      }
    }
  });
}

BindingSequence BindEnumerable(Reflected widgets, const Member& field, Reflected values) {
  return BindEnumerable(std::move(widgets), std::move(values), BindStructure,
                        [&field](const Reflected& widget, const Reflected& value) {
                          return BindCommonField(widget, field, value);
                        });
}

}  // namespace BrumelToolkit::ObservableTemplates::DynamicBinder
