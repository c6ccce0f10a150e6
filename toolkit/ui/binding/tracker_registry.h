/// Which wrapper a widget gets when nothing names one.
#pragma once

#include "engine/reflect/type.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::ObservableTemplates {

class IWrapTrackerRegistry {
 public:
  virtual ~IWrapTrackerRegistry() = default;
  /// Null when it knows no wrapper for widgets of exactly that class.
  virtual const Type* TryFindTrackerType(const Type& sourceType) const = 0;
};

/// Knows texts, buttons, dropdowns, sliders and input fields.
class DefaultTrackerRegistry final : public IWrapTrackerRegistry {
 public:
  const Type* TryFindTrackerType(const Type& sourceType) const override;
};

}  // namespace BrumelToolkit::ObservableTemplates
