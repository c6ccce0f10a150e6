#include "toolkit/ui/ui_types.h"

#include "toolkit/ui/links/active_trackers.h"
#include "toolkit/ui/links/formatter_provider.h"
#include "toolkit/ui/links/template_provider.h"
#include "toolkit/ui/selection/selection_provider.h"
#include "toolkit/ui/views/ui_group.h"
#include "toolkit/ui/views/ui_view_base.h"

namespace BrumelToolkit::UI {

void RegisterUiFrameworkTypes() {
  using namespace ObservableTemplates::Components;

  RegisterTypes<UiGroup, GenericView, GenericViewCompleteAble>();
  RegisterTypes<FormatterProvider, TemplateProvider, TemplateReadyTrigger,
                SceneObjectActiveBitCompare, SceneObjectActiveController>();
  RegisterTypes<Selection::SelectionProvider>();
}

}  // namespace BrumelToolkit::UI
