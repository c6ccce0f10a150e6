/// A translated text whose parameters, written "{[NAME]}", are filled in one by one.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Ovanta::Util {

namespace LocalizeUtil {
inline constexpr std::string_view DefaultParamName = "VALUE";
}

class LocalizeContent {
 public:
  /// Empty for a term without a translation.
  explicit LocalizeContent(std::string term);

  template <class T>
  LocalizeContent SetParam(std::string_view paramName, const T& paramValue) {
    Replace(paramName, fmt::format("{}", paramValue));
    return *this;
  }

  template <class T>
  LocalizeContent SetValue(const T& paramValue) {
    return SetParam(LocalizeUtil::DefaultParamName, paramValue);
  }

  const std::string& Term() const { return term; }
  std::string ToString() const { return content; }
  operator std::string() const { return content; }

 private:
  void Replace(std::string_view paramName, const std::string& text);

  std::string term;
  std::string content;
};

}  // namespace Ovanta::Util
