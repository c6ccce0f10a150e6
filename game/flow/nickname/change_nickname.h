/// Asks the player for a nickname, and has the server store it.
#pragma once

#include <string>

#include "engine/core/handler.h"
#include "engine/tasks/task.h"
#include "game/prelude.h"

/// `callback` gets the new name. When the server refuses it, the old one stays and the player is
/// told. A window that is closed without being confirmed cancels the task, and so does `ct`, which
/// is the token of the procedure that asks.
namespace Ovanta::OperationHelper::ChangeNickname {

/// For an account without a name: suggests a random one.
Task<> First(Handler<std::string> callback, CancellationToken ct);
Task<> ChangeAccountName(Handler<std::string> callback, CancellationToken ct);
Task<> ChangeName(std::string windowPath, std::string oldName, Handler<std::string> callback,
                  CancellationToken ct);

}  // namespace Ovanta::OperationHelper::ChangeNickname
