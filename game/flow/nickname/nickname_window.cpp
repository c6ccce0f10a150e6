/*
 * Lets the player type or draw a name, has it checked, and completes with what the input field
 * then holds. The validators guard typing, OnBtnSureClick guards the whole name, and Confirm
 * awaits the censor's verdict. _isChecking blocks a second press during the check, and _giveUp
 * cancels the check when the window starts to close.
 */
#include "game/flow/nickname/nickname_window.h"

#include "engine/reflect/type_builder.h"
#include "engine/text/unicode.h"
#include "game/core/text/builtin_nickname.h"
#include "game/core/text/localize_util.h"
#include "game/flow/nickname/name_filter.h"

namespace Ovanta::UI {

NicknameWindow::NicknameWindow() { DisposeOnDestroy(_giveUp.AsDisposable()); }

void NicknameWindow::Describe(TypeBuilder<NicknameWindow>& type) {
  type.Base<UiViewBase>()
      .Field("speciesNameInput", &NicknameWindow::speciesNameInput)
      .Field("randomButton", &NicknameWindow::randomButton)
      .Field("confirmButton", &NicknameWindow::confirmButton)
      .Field("confirmLabel", &NicknameWindow::confirmLabel)
      .Handler("OnRandomNameButtonClick", &NicknameWindow::OnRandomNameButtonClick)
      .Handler("OnBtnSureClick", &NicknameWindow::OnBtnSureClick);
}

char32_t NicknameWindow::OnValidateInput(const std::string& text, int /*charIndex*/,
                                         char32_t addedChar) {
  // The length is that of the text before the addition: at 15 one more character is let in, at 16
  // none is.
  return NameFilter::NeedFilt(addedChar) || NameFilter::IsMaxLength(text) ? 0 : addedChar;
}

bool NicknameWindow::OnValidateEntry(const std::string& text, int charIndex,
                                     const std::string& entered) {
  return NameFilter::IsShowableWith(text, charIndex, entered);
}

void NicknameWindow::Initialize(std::string name) {
  SetSpeciesName(std::move(name));
  // The validators are attached after the first name has been set, so they have no say in it.
  speciesNameInput->onValidateInput = OnValidateInput;
  speciesNameInput->onValidateEntry = OnValidateEntry;
}

void NicknameWindow::OnRandomNameButtonClick() {
  SetSpeciesName(Ovanta::Util::BuiltinNickname::Random());
}

void NicknameWindow::OnBtnSureClick() {
  // The server would refuse a blank name, or one with an emoji left unfinished.
  std::string name = Trim(SpeciesName());
  // A name that is not showable leaves the window open and unchanged, so the player can go on
  // editing.
  if (_isChecking || !NameFilter::IsShowable(name)) return;
  Confirm(std::move(name), _giveUp.Token()).Forget();
}

Task<> NicknameWindow::Confirm(std::string name, CancellationToken ct) {
  // The widgets are disabled before the first wait, so the name on screen stays the one being
  // checked.
  ShowChecking(true);
  // The verdict goes back into the input field because Result() reads the name from there;
  // completing before this would hand out the unmasked name.
  SetSpeciesName(co_await NameFilter::WordsFilt(std::move(name), std::move(ct)));
  ShowChecking(false);
  OnBtnCompleteClick();
}

Task<> NicknameWindow::OnClose(CancellationToken ct) {
  // The view's own token is cancelled only once it has closed, which would leave a verdict that
  // comes during the exit animation free to complete with the new name.
  _giveUp.Cancel();
  // A check that is given up does not get as far as ShowChecking(false), so the flag is put back
  // here.
  _isChecking = false;
  return AudibleWindow::OnClose(std::move(ct));
}

// Keeps the flag, the three widgets and the button's label in step; change them through here
// rather than one by one.
void NicknameWindow::ShowChecking(bool isChecking) {
  _isChecking = isChecking;
  speciesNameInput->interactable = randomButton->interactable = confirmButton->interactable =
      !isChecking;
  Util::LocalizeUtil::SetTerm(*confirmLabel, isChecking ? "nickname_checking" : "nickname_confirm");
}

}  // namespace Ovanta::UI
