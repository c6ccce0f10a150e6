/// Components that hold a view model, and that tell when one is ready.
#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/ui/binding/observable_template.h"

namespace BrumelToolkit::ObservableTemplates::Components {

/// The class of the view model must be registered.
class TemplateProvider final : public Component, public ITemplateProvider<ObservableTemplate> {
 public:
  std::shared_ptr<ObservableTemplate> Template() const override { return _template; }
  void SetTemplate(std::shared_ptr<ObservableTemplate> held) { _template = std::move(held); }
  /// Disposes the view model, and lets go of it.
  void DropTemplate();

 private:
  std::shared_ptr<ObservableTemplate> _template;
};

/// Raises its event once, in the first frame in which its provider's view model is active.
class TemplateReadyTrigger final : public Component {
 public:
  static void Describe(TypeBuilder<TemplateReadyTrigger>& type);

  /// `AddListener` on the object's trigger. One that has to be added is `Reset`.
  static void ListenOn(SceneObject& sceneObject, Handler<> action);

  /// Runs `action` at once if the view model is ready already.
  void AddListener(Handler<> action);
  /// Takes the last provider beside it.
  void Reset();

  Ref<Component> templateProvider;
  Event<> onTemplateReady;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<ITemplateSource> _source;
  std::shared_ptr<ObservableTemplate> _template;
  bool _isReady = false;
};

}  // namespace BrumelToolkit::ObservableTemplates::Components
