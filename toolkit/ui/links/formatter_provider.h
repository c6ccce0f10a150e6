/// Components that give a link the argument for its tracker.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"
#include "toolkit/ui/binding/boxed.h"

namespace BrumelToolkit::ObservableTemplates::Components {

class LinkArgProviderBase : public Component {
 public:
  virtual Boxed Arg() const = 0;
};

/// A number or time format: `Float` with "F1" gives fmt_float(F1).
class FormatterProvider final : public LinkArgProviderBase {
 public:
  static void Describe(TypeBuilder<FormatterProvider>& type);

  enum class FormatterType { Int = 0, Float = 1, Double = 2, Timespan = 3, Datetime = 4 };
  BOOST_DESCRIBE_NESTED_ENUM(FormatterType, Int, Float, Double, Timespan, Datetime)

  Boxed Arg() const override;

  FormatterType type = FormatterType::Int;
  std::string formatter;
};

}  // namespace BrumelToolkit::ObservableTemplates::Components
