/*
 * Registers the framework's components and wrappers through one function, grouped roughly by the
 * folder they come from. The lists are written by hand, so a new type has to be added to one of
 * them. Relays are the exception: they keep their own list in `RegisterRelayTypes`.
 */
#include "toolkit/ui/ui_types.h"

#include "toolkit/ui/animation/jelly.h"
#include "toolkit/ui/bars/ui_bar.h"
#include "toolkit/ui/links/active_trackers.h"
#include "toolkit/ui/links/component_links.h"
#include "toolkit/ui/links/template_provider.h"
#include "toolkit/ui/relays/engine_event_relays.h"
#include "toolkit/ui/selection/camera_selection_detector.h"
#include "toolkit/ui/selection/selection_provider.h"
#include "toolkit/ui/views/canvas_root.h"
#include "toolkit/ui/widgets/ease_slider.h"
#include "toolkit/ui/widgets/labels.h"
#include "toolkit/ui/widgets/switchers.h"
#include "toolkit/ui/wrappers/bar_wrappers.h"
#include "toolkit/ui/wrappers/state_wrappers.h"
#include "toolkit/ui/wrappers/text_wrappers.h"

namespace BrumelToolkit::UI {

// The using directives end with this function, so the joined namespaces do not spill into the rest
// of `UI`. A name that two of them declare would be ambiguous in these lists and need qualifying.
void RegisterUiFrameworkTypes() {
  using namespace Animation::Jelly;
  using namespace UI::Components;
  using namespace ObservableTemplates::Components;
  using namespace ObservableTemplates::Wrappers;

  RegisterTypes<CanvasRoot, UiGroup, GenericView, GenericViewCompleteAble, Bar::UiBar,
                Bar::UiBarGroup, Animation_Fade, Animation_Scale, Animation_Window>();
  RegisterTypes<ComponentLink, ComponentGroupLink, FormatterProvider, TemplateProvider,
                TemplateReadyTrigger, SceneObjectActiveBitCompare, SceneObjectActiveController>();
  RegisterTypes<TextWrapper, TextWrapperAsProgress, InputFieldWrapper, SliderWrapper,
                ImageFillAmountAsSlider, ToggleWrapper, DropdownWrapper, ButtonInterectableWrapper,
                BehaviourEnableWrapper, CanvasGroupWrapper, SceneObjectActiveWrapper>();
  RegisterTypes<CanvasGroupAlphaSwitcher, ColorSwitcher, ImageSwitcher, EaseSlider,
                SliderProgressLabel, TextContentWrapper, ComponentCompatible::UiTextBridge>();
  // `Selection` and `EngineEventHandler` are not among the directives above, so their names are
  // qualified from `BrumelToolkit`.
  RegisterTypes<Selection::CameraSelectionDetector, Selection::SelectionProvider>();
  EngineEventHandler::RegisterRelayTypes();
}

}  // namespace BrumelToolkit::UI
