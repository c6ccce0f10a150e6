/// The first screen of every login: the login button, the tips and the loading bar.
#pragma once

#include "game/flow/view_prelude.h"
#include "game/net/cache/season_records.h"
#include "toolkit/progress/progress_sequence.h"
#include "toolkit/ui/views/bound_view.h"
#include "toolkit/ui/widgets/ease_slider.h"

namespace Ovanta::UI {

class StartData final : public ObservableTemplate {
 public:
  static void Describe(TypeBuilder<StartData>& type);

  ObservableValue<float> progress;
  ObservableValue<std::string> tips;
  /// The login button has been pressed.
  ObservableValue<bool> started;
  ObservableValue<bool> showProgress{true};
};

class StartPage final : public BoundView<StartData>,
                        public CompletableWith<Network::Client::LoginType> {
 public:
  static void Describe(TypeBuilder<StartPage>& type);

  /// From 0 to 1.
  float Progress() const { return Model().progress.Value(); }
  void SetProgress(float progress) { Model().progress.SetValue(progress); }
  /// Follows `sequence` from now on.
  void HandleProgress(ProgressGroup::ProgressSequence sequence);
  /// Lets the bar catch up, and hides it.
  void CompleteProgress();

  void OnLoginWithZarvo();
  void OnEditServerSettingsButtonClick();
  void OnBtnSettingsClick();

 private:
  void OnBeforeOpen() override;
  void ShowTip();

  Ref<BrumelToolkit::UI::Components::EaseSlider> slider;
};

}  // namespace Ovanta::UI
