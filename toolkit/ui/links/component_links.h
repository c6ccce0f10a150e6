/// The links for one widget and for a row of them.
#pragma once

#include "toolkit/ui/links/link_base.h"

namespace BrumelToolkit::ObservableTemplates::Components {

class ComponentLink final : public LinkBase {
 public:
  static void Describe(TypeBuilder<ComponentLink>& type);

  /// Takes the nearest provider above it, and the last component beside it that can be tracked.
  void Reset();

  /// A widget, or a component that is a tracker itself.
  Ref<Component> target;

 private:
  bool Bind() override;
};

/// Binds `targets` in order to the elements of a list, at the view model's next synchronisation.
class ComponentGroupLink final : public LinkBase {
 public:
  static void Describe(TypeBuilder<ComponentGroupLink>& type);

  std::vector<Ref<Component>> targets;

 private:
  bool Bind() override;
  BindingPtr BindItem(const Reflected& component, const Reflected& element) const;
};

}  // namespace BrumelToolkit::ObservableTemplates::Components
