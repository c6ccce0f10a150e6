/// Lets the player store another server's address in place of the built-in one.
#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "game/flow/view_prelude.h"

namespace Ovanta::UI {

class ServerSettingsWindow final : public UiViewBase {
 public:
  static void Describe(TypeBuilder<ServerSettingsWindow>& type);

  /// Shows the address in force, and where each half of it comes from.
  void Refresh();
  /// With a port that is no number from 1 to 65535 it stores nothing, and stays open.
  void OnSaveButtonClick();
  void ClearPlayerPref();

 private:
  void OnBeforeOpen() override { Refresh(); }

  Ref<Text> ipLabel;
  Ref<Text> portLabel;
  Ref<InputField> ipInput;
  Ref<InputField> portInput;
};

}  // namespace Ovanta::UI
