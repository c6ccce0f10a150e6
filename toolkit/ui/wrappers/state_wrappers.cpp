/*
 * Registers each wrapper of a widget property through DescribeWrapper. That names WrapperBase of
 * the widget as the base, leaving out PropertyWrapper, and needs a constructor from a TrackMode
 * and a Ref to the widget, which the wrappers inherit in the header.
 */
#include "toolkit/ui/wrappers/state_wrappers.h"

#include "toolkit/ui/wrappers/describe_wrapper.h"

namespace BrumelToolkit::ObservableTemplates::Wrappers {

void ToggleWrapper::Describe(TypeBuilder<ToggleWrapper>& type) { DescribeWrapper(type); }

void DropdownWrapper::Describe(TypeBuilder<DropdownWrapper>& type) { DescribeWrapper(type); }

void ButtonInterectableWrapper::Describe(TypeBuilder<ButtonInterectableWrapper>& type) {
  DescribeWrapper(type);
}

void BehaviourEnableWrapper::Describe(TypeBuilder<BehaviourEnableWrapper>& type) {
  DescribeWrapper(type);
}

void CanvasGroupWrapper::Describe(TypeBuilder<CanvasGroupWrapper>& type) { DescribeWrapper(type); }

void SceneObjectActiveWrapper::Describe(TypeBuilder<SceneObjectActiveWrapper>& type) {
  DescribeWrapper(type);
}

}  // namespace BrumelToolkit::ObservableTemplates::Wrappers
