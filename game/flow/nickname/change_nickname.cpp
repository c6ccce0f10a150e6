/*
 * Runs a name change from the window to the cache. First and ChangeAccountName differ in the
 * prefab and the suggested name, and both hand over to ChangeName, which waits for the window,
 * asks the server and then updates the cached account. The cache and the callback come last, so
 * neither sees a name that the server turned down.
 */
#include "game/flow/nickname/change_nickname.h"

#include "game/core/text/builtin_nickname.h"
#include "game/flow/ask_server.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/nickname/nickname_window.h"

namespace Ovanta::OperationHelper::ChangeNickname {

using UI::NicknameWindow;

Task<> First(Handler<std::string> callback, CancellationToken ct) {
  return ChangeName(NicknameWindow::SignIn, Util::BuiltinNickname::Random(), std::move(callback),
                    std::move(ct));
}

Task<> ChangeAccountName(Handler<std::string> callback, CancellationToken ct) {
  return ChangeName(NicknameWindow::Edit, Game::Cache()->accountInfo.accountName,
                    std::move(callback), std::move(ct));
}

Task<> ChangeName(std::string windowPath, std::string oldName, Handler<std::string> callback,
                  CancellationToken ct) {
  const Ref<NicknameWindow> window =
      co_await UI::OverlayGroup()->Open<NicknameWindow, std::string>(windowPath, oldName, {}, ct);
  const std::string newName = co_await UI::WaitCompleteThenClose(window, {}, ct);

  // This is a copy, taken after the window has closed. Changing it leaves the cache alone until
  // RegisterAccountInfo.
  Network::Client::AccountInfo account = Game::Cache()->accountInfo;
  const auto request =
      co_await AskServer<Network::Request::RequestNameChange>(ct, account.clientId, newName);
  // A refusal is told apart before the general error check, which would otherwise end the task
  // without a word to the player.
  if (request->IsRefused()) co_return UI::TellPlayer("nickname_refused");
  if (request->IsError()) co_return;
  account.accountName = newName;
  Game::Cache()->RegisterAccountInfo(account);
  callback(newName);
}

}  // namespace Ovanta::OperationHelper::ChangeNickname
