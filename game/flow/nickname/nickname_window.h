/// The window in which the player types or draws a nickname.
#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "game/flow/widgets/game_ui_helper.h"

namespace Ovanta::UI {

class NicknameWindow final : public AudibleWindow,
                             public IUiViewInitialization<std::string>,
                             public Completable<std::string> {
 public:
  static constexpr const char* SignIn = "UI/Prefabs/SignInNicknameWindow";
  static constexpr const char* Edit = "UI/Prefabs/EditNicknameWindow";

  NicknameWindow();

  static void Describe(TypeBuilder<NicknameWindow>& type);

  /// Returns `addedChar`, or 0 to refuse it.
  static char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);
  /// Whether what the characters let through leaves the name no less showable: a joined emoji is
  /// judged whole, wherever it is pasted or composed.
  static bool OnValidateEntry(const std::string& text, int charIndex, const std::string& entered);

  /// The first name is shown as it is; what is typed from then on is validated.
  void Initialize(std::string name) override;

  std::string SpeciesName() const { return speciesNameInput->GetText(); }
  void SetSpeciesName(std::string name) { speciesNameInput->SetText(std::move(name)); }
  std::string Result() const override { return SpeciesName(); }

  void OnRandomNameButtonClick();
  /// Has the trimmed name checked, which may take a few seconds, and then completes. The window
  /// goes on drawing meanwhile and says that it is checking; a press then does nothing. Closing
  /// the window gives the check up, and it never completes.
  void OnBtnSureClick();

  bool IsChecking() const { return _isChecking; }

 protected:
  Task<> OnClose(CancellationToken ct) override;

 private:
  Task<> Confirm(std::string name, CancellationToken ct);
  void ShowChecking(bool isChecking);

  Ref<InputField> speciesNameInput;
  Ref<Button> randomButton;
  Ref<Button> confirmButton;
  Ref<Text> confirmLabel;

  bool _isChecking = false;
  /// Cancelled once the window starts to close, or is destroyed.
  CancellationSource _giveUp;
};

}  // namespace Ovanta::UI
