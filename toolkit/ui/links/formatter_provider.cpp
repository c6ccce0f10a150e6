#include "toolkit/ui/links/formatter_provider.h"

#include "engine/reflect/type_builder.h"
#include "toolkit/ui/binding/format.h"

namespace BrumelToolkit::ObservableTemplates::Components {

void FormatterProvider::Describe(TypeBuilder<FormatterProvider>& type) {
  type.Base<LinkArgProviderBase>()
      .Field("type", &FormatterProvider::type)
      .Field("formatter", &FormatterProvider::formatter);
}

Boxed FormatterProvider::Arg() const {
  using namespace Format::Titles;
  constexpr std::array kTitles{kInt, kFloat, kDouble, kTimespan, kDatetime};
  const auto index = static_cast<std::size_t>(type);
  return std::string(index < kTitles.size() ? kTitles[index] : kDefault) + "(" + formatter + ")";
}

}  // namespace BrumelToolkit::ObservableTemplates::Components
