/*
 * Decides how the game ends when the server cannot be reached: quit if the known stop time has
 * passed, otherwise reboot. The stop time is kept in the settings by StoreStopTime and read back
 * on a failed connection, with the server configuration as the fallback. Both endings first show a
 * dialog and wait for it.
 */
#include "game/flow/login/stop_time.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/system/settings.h"
#include "engine/text/formats.h"
#include "game/core/config/server_config.h"
#include "game/core/game.h"
#include "game/core/names.h"
#include "game/core/text/localize_content.h"
#include "game/flow/dialogs/dialog_box.h"

namespace Ovanta::Procedure {
namespace {

DateTime LastKnownStopTime() {
  const std::string stored = Settings::GetString(PrefsKey::ServerStopTime);
  // A stored text that does not parse is treated like a missing one, and the configured time is
  // used.
  if (const std::optional<DateTime> stopTime = ParseDateTime(stored)) {
    Log::Info("使用曾同步的停服时间:{}", stored);
    return *stopTime;
  }
  const DateTime stopTime = Game::Make<Config::ServerConfig>()->ServerStopTime();
  Log::Info("使用默认的停服时间:{0}", FormatDateTime(stopTime));
  return stopTime;
}

Task<> ShowDialog(std::string term, CancellationToken entry) {
  const Ref<UI::DialogBox> dialog = co_await UI::OpenUntil<UI::DialogBox>(
      entry, [term](UI::DialogBox& box) { box.SetContent(Util::LocalizeContent(term)); });
  co_await Tasks::WaitComplete(dialog, entry);
}

}  // namespace

void StoreStopTime(DateTime stopTime) {
  // LastKnownStopTime parses this text again, so the format has to stay one that ParseDateTime
  // reads.
  Settings::SetString(PrefsKey::ServerStopTime, FormatDateTime(stopTime, "G"));
}

Task<> EndAfterServerStop(CancellationToken entry) {
  Log::Info("服务器已停服");
  co_await ShowDialog("connection_stop", entry);
  Application::Instance().Quit();
}

Task<> EndAfterFailedConnection(CancellationToken entry) {
  // The stop time itself counts as stopped: with a stop at 12:00:00, a failure at 11:59:59 reboots
  // and one at 12:00:00 quits.
  if (DateTimeNow() >= LastKnownStopTime()) co_return co_await EndAfterServerStop(entry);
  Log::Info("连接服务器失败");
  co_await ShowDialog("connection_lost", entry);
  co_await Game::Instance()->SoftReboot();
}

}  // namespace Ovanta::Procedure
