/// Tells the player that their species has died out, and asks whether to leave or to watch on.
#pragma once

#include "game/flow/widgets/game_ui_helper.h"

namespace Ovanta::UI {

enum class ExtinctWindowResult { Exit = 0, Spectate = 1 };

class ExtinctWindow final : public AudibleWindow, public CompletableWith<ExtinctWindowResult> {
 public:
  static void Describe(TypeBuilder<ExtinctWindow>& type);

  void OnBtnExitClick() { Complete(ExtinctWindowResult::Exit); }
  void OnBtnSpectateClick() { Complete(ExtinctWindowResult::Spectate); }
};

}  // namespace Ovanta::UI
