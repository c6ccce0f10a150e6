#include "toolkit/ui/binding/format.h"

namespace BrumelToolkit::ObservableTemplates::Format {

std::optional<std::string> GetFormat(const Boxed& source, std::string_view title) {
  const std::string text = source.ToString();
  const auto open = text.find('(');
  const auto close = text.rfind(')');
  if (!text.starts_with(title) || close == text.npos || close < open) return std::nullopt;
  return text.substr(open + 1, close - open - 1);
}

bool TryGetFormat(const Boxed& source, std::string_view title, std::string& result) {
  const auto format = GetFormat(source, title);
  if (format) result = *format;
  return format.has_value();
}

}  // namespace BrumelToolkit::ObservableTemplates::Format
