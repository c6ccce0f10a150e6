/// Wrappers that show values as text.
#pragma once

#include "engine/text/date_time.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "toolkit/ui/binding/wrapper_base.h"

namespace BrumelToolkit::ObservableTemplates::Wrappers {

/// Its argument sets the format of floats, doubles, spans or dates. Integers are always plain.
class TextWrapper final : public Wrapper<Text, std::string, int, float, double, TimeSpan, DateTime>,
                          public IArgAcceptable {
 public:
  static void Describe(TypeBuilder<TextWrapper>& type);
  using Wrapper::Wrapper;

  // Has to come before the values it should affect, as it does not redraw the text.
  void AcceptArg(const Boxed& arg) override;

 private:
  // The other overloads end here with their finished string, so this is the one place that writes
  // to the widget.
  void Show(const std::string& value) override { Source()->text = value; }
  using Wrapper::Read;
  // Gives back the text as displayed, so after a number was shown it returns that number's
  // formatted form. The using line above keeps the base's other Read overloads visible, which this
  // override would hide.
  void Read(std::string& value) const override { value = Source()->text; }
  void Show(const int& value) override;
  void Show(const float& value) override;
  void Show(const double& value) override;
  void Show(const TimeSpan& value) override;
  void Show(const DateTime& value) override;

  // These four formats apply until AcceptArg finds a replacement. Floats and doubles have separate
  // ones, so changing one leaves the other alone.
  std::string _floatFormat = "N";
  std::string _doubleFormat = "N";
  std::string _timespanFormat = "G";
  std::string _datetimeFormat = "G";
};

/// Shows (value, max) as "3/10".
class TextWrapperAsProgress final
    : public Wrapper<Text, std::pair<float, float>, std::pair<int, int>>,
      public IArgAcceptable {
 public:
  static void Describe(TypeBuilder<TextWrapperAsProgress>& type);
  using Wrapper::Wrapper;

  void AcceptArg(const Boxed& arg) override;

 private:
  void Show(const std::pair<float, float>& value) override;
  void Show(const std::pair<int, int>& value) override;

  // Has no default here, unlike the formats of TextWrapper; AcceptArg fills it in.
  std::string _floatFormat;
};

/// Only as a string does it report what is typed.
class InputFieldWrapper final : public Wrapper<InputField, std::string, int> {
 public:
  static void Describe(TypeBuilder<InputFieldWrapper>& type);
  using Wrapper::Wrapper;

 private:
  // Goes through the field's setter, where TextWrapper assigns the text member directly.
  void Show(const std::string& value) override { Source()->SetText(value); }
  using Wrapper::Read;
  void Read(std::string& value) const override { value = Source()->GetText(); }
  // Converts and leaves the writing to the string overload. There is no matching Read for int, so
  // typed digits are not parsed back into a number.
  void Show(const int& value) override { Show(std::to_string(value)); }
};

}  // namespace BrumelToolkit::ObservableTemplates::Wrappers
