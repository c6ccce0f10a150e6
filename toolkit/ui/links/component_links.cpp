#include "toolkit/ui/links/component_links.h"

#include "engine/reflect/type_builder.h"
#include "toolkit/ui/binding/binding_util.h"
#include "toolkit/ui/binding/dynamic_binder.h"
#include "toolkit/ui/binding/extensions.h"

namespace BrumelToolkit::ObservableTemplates::Components {

void ComponentLink::Describe(TypeBuilder<ComponentLink>& type) {
  type.Base<LinkBase>().Field("target", &ComponentLink::target);
}

void ComponentLink::Reset() {
  templateProvider = Util::FindTemplateProviderSourceInParent(GetSceneObject());
  for (const Ref<Component>& component : GetSceneObject().GetComponents<Component>()) {
    const auto knows = [&component](const auto& registry) {
      return registry->TryFindTrackerType(component->GetType()) != nullptr;
    };
    if (component.As<ITracker>() ||
        std::ranges::any_of(DynamicBinder::WrapTrackerRegistries(), knows)) {
      target = component;
    }
  }
}

bool ComponentLink::Bind() {
  const auto viewModel = target ? Template() : nullptr;
  if (!viewModel) return false;
  const TrackerHandle tracker = TrackerFor(Reflected::Of(target));
  if (!tracker) throw InvalidTrackerException::NotFound(target->ToString());
  DynamicAddTracker(*viewModel, tracker, bindValueName);
  return true;
}

void ComponentGroupLink::Describe(TypeBuilder<ComponentGroupLink>& type) {
  type.Base<LinkBase>().Field("targets", &ComponentGroupLink::targets);
}

bool ComponentGroupLink::Bind() {
  const auto viewModel = Template();
  if (!viewModel) return false;
  const Reflected values = viewModel->GetField(bindValueName);
  if (values) Util::RequireElements(values, bindValueName);

  viewModel->HandleBindings(BindingSequence([link = Ref(this), values](const auto& yield) {
    if (!link) return;
    if (!values) throw ObservableValueNotFoundException(link->bindValueName);
    DynamicBinder::BindEnumerable(Reflected::Of(link->targets), values,
                                  DynamicBinder::BindStructure,
                                  std::bind_front(&ComponentGroupLink::BindItem, link))
        .ForEach(yield);
  }));
  return true;
}

BindingPtr ComponentGroupLink::BindItem(const Reflected& component,
                                        const Reflected& element) const {
  const TrackerHandle tracker = TrackerFor(component);
  if (!tracker) throw std::runtime_error("Bind item " + Util::TextForm(component) + " failed");
  return Util::CreateBinding(element, tracker);
}

}  // namespace BrumelToolkit::ObservableTemplates::Components
