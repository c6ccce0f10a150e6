/// What the opener of a view wants done around its opening and closing.
#pragma once

#include <vector>

#include "engine/core/handler.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::UI {

struct UiCallback {
  using Action = Handler<>;
  using Actions = std::vector<Action>;

  UiCallback() = default;
  UiCallback(Action beforeOpen, Action afterOpen, Action beforeClose, Action afterClose);

  static UiCallback BeforeOpen(Action action) { return {std::move(action), {}, {}, {}}; }
  static UiCallback AfterOpen(Action action) { return {{}, std::move(action), {}, {}}; }
  static UiCallback BeforeClose(Action action) { return {{}, {}, std::move(action), {}}; }
  static UiCallback AfterClose(Action action) { return {{}, {}, {}, std::move(action)}; }

  /// Each appends `action` to its list, or with `overriden` replaces the list, and returns a copy.
  UiCallback OnBeforeOpen(Action action, bool overriden = false);
  UiCallback OnAfterOpen(Action action, bool overriden = false);
  UiCallback OnBeforeClose(Action action, bool overriden = false);
  UiCallback OnAfterClose(Action action, bool overriden = false);

  /// Appends each list of `other` to its own.
  void Combine(UiCallback other);
  void Reset() { *this = {}; }

  Actions onBeforeOpen;
  Actions onAfterOpen;
  Actions onBeforeClose;
  Actions onAfterClose;

 private:
  const UiCallback& Change(Actions& list, Action action, bool overriden);
};

}  // namespace BrumelToolkit::UI
