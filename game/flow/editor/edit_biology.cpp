/*
 * Gathers what the body editor needs to open, and sends a finished body to the server. The two
 * factories only fill the struct; the editor opens when Invoke hands the fields over.
 */
#include "game/flow/editor/edit_biology.h"

#include "game/body/editor/biology_editor_helper.h"
#include "game/core/game.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/operations/get_player_data.h"
#include "game/net/cache/client_cache.h"
#include "game/net/game_client_connector.h"
#include "game/net/requests/requests.h"

namespace Ovanta::OperationHelper {

EditBiology EditBiology::First(GameMode mode, int initDna, EditMode::EditCallback onEditComplete) {
  // The number is captured by value, so the budget stays what it was when the struct was made.
  return {mode, std::make_shared<DnaPointSelector>([initDna] { return initDna; }),
          std::move(onEditComplete), nullptr};
}

EditBiology EditBiology::Reedit(GameMode mode, Body::Metadata::SharedBody initBody,
                                EditMode::EditCallback onEditComplete) {
  // The player is looked up at each call and not captured, so a dnaMax that rises from 100 to 120
  // while the editor is open gives a budget of 120.
  return {mode, std::make_shared<DnaPointSelector>([] { return RequireLocalPlayer()->dnaMax; }),
          std::move(onEditComplete), std::move(initBody)};
}

Task<> EditBiology::UploadBodyData(GameMode mode, Body::Metadata::SharedBody data,
                                   CancellationToken ct) {
  using Network::Request::RequestUploadBodyData;
  const int dnaUse = RequestUploadBodyData::CalculateDnaUse(*RequireLocalPlayer(), mode, data);
  const auto request = Game::Connector()->SendRequest(std::make_shared<RequestUploadBodyData>(
      Game::Cache()->accountInfo.clientId, dnaUse, data, mode));
  co_await request->Wait(ct);
  if (request->IsRefused()) UI::TellPlayer("upload_refused");
}

void EditBiology::Invoke() const {
  Game::Make<EditMode::BiologyEditorHelper>()->Open(mode, dnaPointProvider, onEditComplete,
                                                    initBody);
}

}  // namespace Ovanta::OperationHelper
