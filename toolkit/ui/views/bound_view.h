/// The base of a view that has a view model, which the links of its template find by themselves.
#pragma once

#include "toolkit/ui/binding/extensions.h"
#include "toolkit/ui/views/ui_view_base.h"

namespace BrumelToolkit::UI {

/// Describe `UiViewBase` as the base.
template <class TModel>
class BoundView : public UiViewBase, public ObservableTemplates::ITemplateProvider<TModel> {
 public:
  std::shared_ptr<TModel> Template() const final { return _template; }

 protected:
  /// Makes the view model, synchronises it in every frame, and disposes it when the view closes.
  TModel& CreateTemplate() {
    _template = std::make_shared<TModel>();
    WatchOnEveryUpdate(*_template);
    DisposeOnClose(_template);
    return *_template;
  }

  /// Throws before `CreateTemplate`.
  TModel& Model() const {
    if (!_template) throw std::logic_error(ToString() + " has no view model yet");
    return *_template;
  }

 private:
  std::shared_ptr<TModel> _template;
};

}  // namespace BrumelToolkit::UI
