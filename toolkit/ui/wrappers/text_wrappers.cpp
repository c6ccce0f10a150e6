/*
 * Turns bound values into the text of a widget. TextWrapper formats numbers, spans and dates by
 * the formats it holds and sends the result through its string overload, while
 * TextWrapperAsProgress writes both halves of a pair at once. AcceptArg changes only the formats,
 * so text already shown stays until the next Show.
 */
#include "toolkit/ui/wrappers/text_wrappers.h"

#include "toolkit/ui/binding/format.h"
#include "toolkit/ui/wrappers/describe_wrapper.h"

namespace BrumelToolkit::ObservableTemplates::Wrappers {

using namespace Format;

void TextWrapper::Describe(TypeBuilder<TextWrapper>& type) { DescribeWrapper(type); }

// The same argument is tried for every title, each with its own field to fill.
void TextWrapper::AcceptArg(const Boxed& arg) {
  TryGetFormat(arg, Titles::kFloat, _floatFormat);
  TryGetFormat(arg, Titles::kTimespan, _timespanFormat);
  TryGetFormat(arg, Titles::kDatetime, _datetimeFormat);
  TryGetFormat(arg, Titles::kDouble, _doubleFormat);
}

void TextWrapper::Show(const int& value) { Show(std::to_string(value)); }

void TextWrapper::Show(const float& value) { Show(FormatNumber(value, _floatFormat)); }

void TextWrapper::Show(const double& value) { Show(FormatNumber(value, _doubleFormat)); }

void TextWrapper::Show(const TimeSpan& value) { Show(FormatTimeSpan(value, _timespanFormat)); }

void TextWrapper::Show(const DateTime& value) { Show(FormatDateTime(value, _datetimeFormat)); }

void TextWrapperAsProgress::Describe(TypeBuilder<TextWrapperAsProgress>& type) {
  DescribeWrapper(type);
}

// Assigns on each call: an argument without a float format puts back "R", even after an earlier
// one had set another.
void TextWrapperAsProgress::AcceptArg(const Boxed& arg) {
  _floatFormat = GetFormat(arg, Titles::kFloat).value_or("R");
}

// Both halves share one format, so (3, 10) with "N1" gives "3.0/10.0".
void TextWrapperAsProgress::Show(const std::pair<float, float>& value) {
  Source()->text =
      FormatNumber(value.first, _floatFormat) + "/" + FormatNumber(value.second, _floatFormat);
}

// Takes no format from the argument. Nothing is divided, so a maximum of 0 is fine and (0, 0)
// reads "0/0".
void TextWrapperAsProgress::Show(const std::pair<int, int>& value) {
  Source()->text = std::to_string(value.first) + "/" + std::to_string(value.second);
}

void InputFieldWrapper::Describe(TypeBuilder<InputFieldWrapper>& type) { DescribeWrapper(type); }

}  // namespace BrumelToolkit::ObservableTemplates::Wrappers
