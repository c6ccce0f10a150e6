/// The fixture of the view framework's tests.
#pragma once

#include "tests/support/engine_test.h"
#include "tests/support/player.h"
#include "toolkit/prelude.h"
#include "toolkit/toolkit_types.h"

namespace BrumelToolkit {

class UiFrameworkTest : public Testing::EngineTest {
 protected:
  UiFrameworkTest() { RegisterToolkitTypes(); }

  template <class T>
  static Ref<T> Child(const Ref<SceneObject>& parent, std::string_view path) {
    return parent->GetTransform().Find(path)->GetComponent<T>();
  }

  Testing::Player player{*runtime};
};

}  // namespace BrumelToolkit
