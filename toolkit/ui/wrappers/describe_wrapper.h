/// The description that every wrapper has, for the source file of its `Describe`.
#pragma once

#include "engine/reflect/type_builder.h"
#include "toolkit/ui/binding/wrapper_base.h"

namespace BrumelToolkit::ObservableTemplates::Wrappers {

template <class T>
void DescribeWrapper(TypeBuilder<T>& type) {
  using Widget = typename T::Widget;
  type.template Base<WrapperBase<Widget>>().template Constructor<TrackMode, Ref<Widget>>();
}

}  // namespace BrumelToolkit::ObservableTemplates::Wrappers
