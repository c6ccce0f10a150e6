/// Enters the player into a season, and hands over to `Prepare`.
#pragma once

#include "engine/tasks/task.h"
#include "game/body/metadata/body_metadata.h"
#include "game/flow/procedure/gameplay_param.h"
#include "game/prelude.h"

namespace Ovanta::OperationHelper {

/// When the server refuses, the player is told and the game goes to `Home`.
struct JoinSeason {
  static JoinSeason JoinNewGround(GameMode mode, Body::Metadata::SharedBody startupBodyData,
                                  int initDnaLevel);
  /// Back into the season that the account is in, whose mode the server tells.
  static JoinSeason RejoinGround();

  /// Starts it with a copy of `param`, and does not wait.
  void Invoke(const CancellationToken& ct = {}) const;

  Procedure::GameplayParam param;
};

}  // namespace Ovanta::OperationHelper
