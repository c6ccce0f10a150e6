/*
 * Switches the server's frame stream, and lets go of a season in a fixed order: filling and
 * buffering stop first, then the caches are cleaned, and last the server is told, if still
 * connected.
 */
#include "game/flow/season/frame_stream.h"

#include "game/flow/ask_server.h"

namespace Ovanta::OperationHelper {

void SwitchFrameSteam::Invoke() const {
  using namespace Network::Request;
  Game::Connector()->SendRequest(
      std::make_shared<RequestSyncSwitch>(ServerCommand::SyncFrame, isOpen));
}

void LeaveSeason() {
  const auto connector = Game::Connector();
  connector->isEnableFrameDataFill = false;
  if (connector->IsInitialized()) connector->SetIsEnableFrameBuffered(false);
  Game::Context().Clean(CleanFlag::FrameCache | CleanFlag::GameData | CleanFlag::SeasonData);
  if (connector->IsConnected()) SwitchFrameSteam::Close().Invoke();
}

}  // namespace Ovanta::OperationHelper
