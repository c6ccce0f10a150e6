/// Tracker arguments of the form title(format), such as fmt_float(F1).
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/ui/binding/boxed.h"

namespace BrumelToolkit::ObservableTemplates::Format {

namespace Titles {
inline constexpr std::string_view kInt = "fmt_int";
inline constexpr std::string_view kFloat = "fmt_float";
inline constexpr std::string_view kDouble = "fmt_double";
inline constexpr std::string_view kTimespan = "fmt_timespan";
inline constexpr std::string_view kDatetime = "fmt_datetime";
inline constexpr std::string_view kDefault = "fmt_default";
}  // namespace Titles

/// What stands between the first "(" and the last ")", if the text of `source` starts with `title`.
std::optional<std::string> GetFormat(const Boxed& source, std::string_view title);

/// Leaves `result` alone when there is no such format.
bool TryGetFormat(const Boxed& source, std::string_view title, std::string& result);

}  // namespace BrumelToolkit::ObservableTemplates::Format
