/// A message with one button. It completes on that button, and its opener closes it.
#pragma once

#include "engine/ui/text.h"
#include "game/flow/view_prelude.h"

namespace Ovanta::UI {

/// The texts of a dialog. Those that are not set stay as the template has them.
class DialogTexts : public UiViewBase {
 public:
  static void Describe(TypeBuilder<DialogTexts>& type);

  const std::string& Title() const { return title->text; }
  void SetTitle(std::string text) { title->text = std::move(text); }
  const std::string& Content() const { return content->text; }
  void SetContent(std::string text) { content->text = std::move(text); }
  const std::string& BtnText() const { return btnText->text; }
  void SetBtnText(std::string text) { btnText->text = std::move(text); }

 private:
  Ref<Text> title;
  Ref<Text> content;
  Ref<Text> btnText;
};

class DialogBox final : public DialogTexts, public Completable<> {
 public:
  static void Describe(TypeBuilder<DialogBox>& type);
};

class DialogBoxLegacy final : public DialogTexts, public Tasks::ICompleteHandler<> {
 public:
  static void Describe(TypeBuilder<DialogBoxLegacy>& type);

  bool IsDone() const override { return _isDone; }
  void SetIsDone(bool isDone) override { _isDone = isDone; }

 private:
  bool _isDone = false;
};

}  // namespace Ovanta::UI
