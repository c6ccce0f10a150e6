/*
 * Runs a pooled line of text whose countdown begins at its first start and at each reuse, and ends
 * in the view's own close handler.
 */
#include "game/flow/dialogs/ui_toast.h"

#include "engine/core/streams.h"
#include "engine/reflect/type_builder.h"
#include "game/core/text/localize_content.h"

namespace Ovanta::UI {

void UiToast::Describe(TypeBuilder<UiToast>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/UiToast"))
      .Field("showTime", &UiToast::showTime)
      .Field("label", &UiToast::label);
}

UiToast& UiToast::SetContent(std::string text) {
  label->text = std::move(text);
  return *this;
}

void UiToast::OnCollect() {
  // A countdown left over from this use could otherwise close the toast early in its next one.
  _countdown.Dispose();
  label->text.clear();
}

void UiToast::StartCountdown() { _countdown = Timer(showTime, {this, &UiToast::OnBtnCloseClick}); }

void TellPlayer(std::string term) {
  const Ovanta::Util::LocalizeContent text(std::move(term));
  OverlayGroup()->Open<UiToast, std::string>(text.ToString()).Forget();
}

}  // namespace Ovanta::UI
