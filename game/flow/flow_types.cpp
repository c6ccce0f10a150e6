/*
 * Hands the classes of the flow screens, their widgets and their overlays to the engine's type
 * registration in a single call, which takes no arguments and keeps nothing. The lists name
 * classes only, so a new screen or widget needs both its header among the includes and a place in
 * one of the lists. What a class offers to templates is set out in its own `Describe`.
 */
#include "game/flow/flow_types.h"

#include "game/flow/dialogs/dialog_box.h"
#include "game/flow/dialogs/dna_tip_toast.h"
#include "game/flow/dialogs/floating_text.h"
#include "game/flow/dialogs/new_attach_unlock_tip.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/home/home_page.h"
#include "game/flow/home/tutorial.h"
#include "game/flow/hud/gaming_panel.h"
#include "game/flow/hud/rank_list.h"
#include "game/flow/login/start_page.h"
#include "game/flow/nickname/nickname_window.h"
#include "game/flow/prepare/preparation_area_page.h"
#include "game/flow/settings/font_localize.h"
#include "game/flow/settings/game_setting_window.h"
#include "game/flow/settings/server_settings_window.h"
#include "game/flow/summary/extinct_window.h"
#include "game/flow/summary/summary_page.h"
#include "game/flow/widgets/body_stand.h"
#include "game/flow/widgets/click_trigger.h"
#include "game/flow/widgets/control_followers.h"
#include "game/flow/widgets/countdown_label.h"
#include "game/flow/widgets/localization_parameter_set.h"
#include "game/flow/widgets/screen_areas.h"

namespace Ovanta::UI {

void RegisterFlowTypes() {
  RegisterTypes<CountdownLabel, LocalizationParameterSet, FollowColor, AlphaWithInterractable,
                ClickTrigger, InvisibleGraphicArea, SpecialShapedScreenAdapter, FontLocalize,
                PlayGroundLoadingPage>();
  RegisterTypes<DialogBox, DialogBoxLegacy, UiToast, DnaTipToast, NewAttachUnlockTip,
                FloatingText>();
  // `FloatingTextView` stands beside its layer because the layer spawns the labels from a prefab
  // of their own.
  RegisterTypes<GamingPanel, RankList, RankListItem, FloatingTextLayer, FloatingTextView>();
  RegisterTypes<GameSettingWindow, LanguageWindow, ServerSettingsWindow, NicknameWindow>();
  // `TutoBase` is left out: it has no `Describe`, and both tutorials name `UiViewBase` as their
  // base.
  RegisterTypes<StartPage, HomePage, TutoHome, TutoPool>();
  RegisterTypes<UiPreparationAreaPage, UiPreparationAreaPage_Seat, SummaryPage, ExtinctWindow,
                BodyStand>();
}

}  // namespace Ovanta::UI
