#include "toolkit/ui/binding/tracker_registry.h"

#include "toolkit/ui/wrappers/bar_wrappers.h"
#include "toolkit/ui/wrappers/state_wrappers.h"
#include "toolkit/ui/wrappers/text_wrappers.h"

namespace BrumelToolkit::ObservableTemplates {
namespace {

using namespace Wrappers;

template <class... Candidates>
const Type* WrapperOf(const Type& widget) {
  const Type* found = nullptr;
  ((found = widget == TypeOf<typename Candidates::Widget>() ? &TypeOf<Candidates>() : found), ...);
  return found;
}

}  // namespace

const Type* DefaultTrackerRegistry::TryFindTrackerType(const Type& sourceType) const {
  return WrapperOf<TextWrapper, ButtonInterectableWrapper, DropdownWrapper, SliderWrapper,
                   InputFieldWrapper>(sourceType);
}

}  // namespace BrumelToolkit::ObservableTemplates
