/// A component that stands for one language, so that a control in a template can switch to it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

class SetLanguage : public Component {
 public:
  static void Describe(TypeBuilder<SetLanguage>& type);

  /// Its code, such as "zh".
  const std::string& Language() const { return language; }
  void ApplyLanguage();

 private:
  std::string language;
};

}  // namespace Engine
