#include "toolkit/ui/links/link_base.h"

#include "engine/core/streams.h"
#include "engine/reflect/type_builder.h"
#include "toolkit/extensions/bit_compare.h"
#include "toolkit/ui/binding/binding_util.h"
#include "toolkit/ui/binding/dynamic_binder.h"

namespace BrumelToolkit::ObservableTemplates::Components {

using CoreExtensions::CoreExt::BitCompare;

void LinkBase::Describe(TypeBuilder<LinkBase>& type) {
  type.Base<Component>()
      .Field("templateProvider", &LinkBase::templateProvider)
      .Field("bindingFlag", &LinkBase::bindingFlag)
      .Field("useWrapper", &LinkBase::useWrapper)
      .Field("wrapperName", &LinkBase::wrapperName)
      .Field("bindValueName", &LinkBase::bindValueName)
      .Field("mode", &LinkBase::mode)
      .Field("argProvider", &LinkBase::argProvider)
      .Handler("TryBind", &LinkBase::TryBind)
      .Handler("StartCycleCheckBind", &LinkBase::StartCycleCheckBind);
}

void LinkBase::TryBind() {
  if (_isBound || _invalid) return;
  try {
    _isBound = Bind();
  } catch (...) {
    _invalid = true;
    throw;
  }
  if (_isBound) _cycleChecking.Dispose();
}

void LinkBase::StartCycleCheckBind() {
  if (!_isBound && !_cycleChecking) _cycleChecking = EveryFrame({this, &LinkBase::TryBind});
}

std::shared_ptr<ObservableTemplate> LinkBase::Template() const {
  if (!templateProvider) {
    throw std::logic_error("The template provider of link(" + ToString() + ") is null!");
  }
  auto viewModel = Util::GetTemplateByProvider(templateProvider);
  return viewModel && viewModel->Active() ? viewModel : nullptr;
}

TrackerHandle LinkBase::TrackerFor(const Reflected& widget) const {
  if (!useWrapper) return DynamicBinder::RequireTracker(widget, mode, Arg());
  const Type* wrapperType = DynamicBinder::GetWrapperType(wrapperName);
  if (wrapperType == nullptr) {
    throw InvalidTrackerException("Not found wrapper by name(" + wrapperName + ")");
  }
  return DynamicBinder::TryCreateWrapper(widget, *wrapperType, mode, Arg());
}

void LinkBase::BindAt(BindingFlag attempt, BindingFlag retry) {
  if (BitCompare(bindingFlag, attempt)) TryBind();
  if (BitCompare(bindingFlag, retry)) StartCycleCheckBind();
}

}  // namespace BrumelToolkit::ObservableTemplates::Components
