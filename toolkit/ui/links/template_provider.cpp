/*
 * Waits for a view model to become active and then tells listeners once. `OnStart` resolves the
 * provider, and `OnUpdate` polls it until a view model is there and active. Listeners that come
 * before that moment are queued in `onTemplateReady`; later ones run inside `AddListener`.
 */
#include "toolkit/ui/links/template_provider.h"

#include "engine/reflect/type_builder.h"

namespace BrumelToolkit::ObservableTemplates::Components {

void TemplateProvider::DropTemplate() {
  // The member is emptied before `Dispose` runs, so `Template()` already returns null during
  // disposal, and a second call does nothing.
  if (const auto dropped = std::exchange(_template, nullptr)) dropped->Dispose();
}

void TemplateReadyTrigger::Describe(TypeBuilder<TemplateReadyTrigger>& type) {
  type.Base<Component>()
      .Field("templateProvider", &TemplateReadyTrigger::templateProvider)
      .Field("onTemplateReady", &TemplateReadyTrigger::onTemplateReady);
}

void TemplateReadyTrigger::ListenOn(SceneObject& sceneObject, Handler<> action) {
  auto trigger = sceneObject.GetComponent<TemplateReadyTrigger>();
  if (!trigger) {
    trigger = sceneObject.AddComponent<TemplateReadyTrigger>();
    trigger->Reset();
  }
  trigger->AddListener(std::move(action));
}

void TemplateReadyTrigger::AddListener(Handler<> action) {
  if (_isReady) {
    action();
  } else {
    onTemplateReady.Add(std::move(action));
  }
}

void TemplateReadyTrigger::Reset() {
  const auto providers = GetSceneObject().GetComponents<ITemplateSource>();
  if (!providers.empty()) templateProvider = providers.back().As<Component>();
}

void TemplateReadyTrigger::OnStart() {
  _source = templateProvider.As<ITemplateSource>();
  if (!templateProvider) {
    Log::Error("Template provider is not assignment");
  } else if (!_source) {
    Log::Error("Template provider does not contains a property names 'Template'");
  }
}

void TemplateReadyTrigger::OnUpdate() {
  if (_isReady) return;
  // The view model is fetched once and then kept, so later frames only ask whether it is active.
  if (!_template && _source) _template = _source->UntypedTemplate();
  if (!_template || !_template->Active()) return;
  // Set before the event is raised, so that a listener added from within a handler runs at once
  // instead of joining the list being raised.
  _isReady = true;
  onTemplateReady();
}

}  // namespace BrumelToolkit::ObservableTemplates::Components
