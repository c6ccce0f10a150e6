/// The base of the components by which a template binds its widgets to a view model, without code.
#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/ui/binding/observable_template.h"
#include "toolkit/ui/links/formatter_provider.h"

namespace BrumelToolkit::ObservableTemplates::Components {

/// A link binds once, as soon as its provider has an active view model. The binding then belongs
/// to the view model.
class LinkBase : public Component {
 public:
  static void Describe(TypeBuilder<LinkBase>& type);

  /// Flags: when it tries to bind, and whether it then goes on trying in every frame.
  enum class BindingFlag {
    OnAwake = 1,
    OnAwakeCycleCheck = 2,
    OnStart = 4,
    OnStartCycleCheck = 8,
    Custom = 16,
  };
  BOOST_DESCRIBE_NESTED_ENUM(BindingFlag, OnAwake, OnAwakeCycleCheck, OnStart, OnStartCycleCheck,
                             Custom)

  /// An error reaches the caller and makes the link invalid, so that it never tries again.
  void TryBind();
  void StartCycleCheckBind();

  bool IsBound() const { return _isBound; }
  bool Invalid() const { return _invalid; }
  bool IsCycleChecking() const { return static_cast<bool>(_cycleChecking); }

  Ref<SceneObject> templateProvider;
  BindingFlag bindingFlag{3};
  /// With it, the tracker is the wrapper class named `wrapperName`.
  bool useWrapper = false;
  std::string wrapperName;
  std::string bindValueName;
  /// For a wrapper. A component that is a tracker itself keeps its own mode.
  TrackMode mode = TrackMode::ObservedToTracker;
  Ref<LinkArgProviderBase> argProvider;

 protected:
  /// True once the binding is made.
  virtual bool Bind() = 0;

  /// The provider's view model; null while it has none, or that is not active.
  std::shared_ptr<ObservableTemplate> Template() const;
  Boxed Arg() const { return argProvider ? argProvider->Arg() : Boxed(); }
  /// Empty when the named class makes no tracker.
  TrackerHandle TrackerFor(const Reflected& widget) const;

 private:
  void OnWake() override { BindAt(BindingFlag::OnAwake, BindingFlag::OnAwakeCycleCheck); }
  void OnStart() override { BindAt(BindingFlag::OnStart, BindingFlag::OnStartCycleCheck); }
  void BindAt(BindingFlag attempt, BindingFlag retry);

  ScopedDisposable _cycleChecking;
  bool _isBound = false;
  bool _invalid = false;
};

}  // namespace BrumelToolkit::ObservableTemplates::Components
