/// A line of text over everything else, which closes by itself.
#pragma once

#include "engine/ui/text.h"
#include "game/flow/view_prelude.h"

namespace Ovanta::UI {

class UiToast final : public UiViewBase,
                      public IUiViewInitialization<std::string>,
                      public ObjectPool::IPoolCollectEvent,
                      public ObjectPool::IPoolReuseEvent {
 public:
  static void Describe(TypeBuilder<UiToast>& type);

  const std::string& Content() const { return label->text; }
  UiToast& SetContent(std::string text);

  void Initialize(std::string text) override { SetContent(std::move(text)); }
  void OnReuse() override { StartCountdown(); }
  void OnCollect() override;

 private:
  void OnStart() override { StartCountdown(); }
  void StartCountdown();

  float showTime = 5;
  Ref<Text> label;

  ScopedDisposable _countdown;
};

/// Shows the translation of `term` in a toast.
void TellPlayer(std::string term);

}  // namespace Ovanta::UI
