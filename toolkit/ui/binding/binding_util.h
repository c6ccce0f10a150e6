/// The steps of binding that go through type descriptions, and the lookup of view models.
#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/ui/binding/observable_template.h"
#include "toolkit/ui/binding/track_attributes.h"
#include "toolkit/utils/reflection_util.h"

namespace BrumelToolkit::ObservableTemplates::Util {

/// For messages.
std::string TextForm(const Reflected& value);

/// `value` as an interface: any that an engine object implements, or one that its class describes.
template <class Interface>
Interface* Cast(const Reflected& value) {
  if (auto* object = value.As<Object>()) return dynamic_cast<Interface*>(object);
  return value.As<Interface>();
}

/// A new wrapper of `source`. Throws `std::invalid_argument` when it wraps another kind of thing.
TrackerHandle CreateTracker(const Type& trackerType, TrackMode mode, const Reflected& source);
TrackerHandle CreateTracker(const UseWrapperAttribute& attribute, const Reflected& source);

/// A binding of the field's own value type. Throws `InvalidObserveValueException` for a field that
/// is no observable element.
BindingPtr CreateBinding(const Reflected& templateField, const TrackerHandle& tracker);
/// The same for a field that must be an element of `observeType`.
BindingPtr CreateBinding(const Type& observeType, const Reflected& templateField,
                         const TrackerHandle& tracker);

template <class T>
bool IsDefineValueTrackInterface(const TrackerHandle& target) {
  return static_cast<bool>(target.Get().As<IValueTracker<T>>());
}

/// These two throw `TypeMismatchException` for anything else, calling it `name`.
std::vector<Reflected> RequireElements(const Reflected& sequence, const std::string& name);
ObservableTemplate& RequireTemplate(const Reflected& value, const std::string& name);

void InitializeTemplateField(ObservableTemplate& source);

/// The value of the field, which may be empty; nothing when there is no such field.
std::optional<Reflected> SearchTemplateField(const Reflected& viewModel, std::string_view valueName,
                                             Utils::ReflectionUtil::BindingFlags flags = {});

/// Each of these asks a provider itself, or the components of a scene object in their order.
bool IsTemplateProvider(const Ref<Trackable>& source);
const Type* GetTemplateType(const Ref<Trackable>& source);
std::vector<std::shared_ptr<ObservableTemplate>> GetTemplatesByProvider(
    const Ref<Trackable>& source);

/// The first view model that is a `T`, or null.
template <class T = ObservableTemplate>
std::shared_ptr<T> GetTemplateByProvider(const Ref<Trackable>& source) {
  for (const auto& viewModel : GetTemplatesByProvider(source)) {
    if (auto match = std::dynamic_pointer_cast<T>(viewModel)) return match;
  }
  return nullptr;
}

/// The nearest ancestor with a provider. The root of the hierarchy does not count.
Ref<SceneObject> FindTemplateProviderSourceInParent(const SceneObject& object);

}  // namespace BrumelToolkit::ObservableTemplates::Util
