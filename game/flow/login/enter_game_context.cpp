/*
 * Resets a login's shared state in place, closing the page before dropping its reference.
 */
#include "game/flow/login/enter_game_context.h"

namespace Ovanta::Procedure {

void EnterGameContext::Reset() {
  CloseStartPage();
  *this = EnterGameContext(clientConnector);
}

void EnterGameContext::CloseStartPage() { UI::Close(startPage).Forget(); }

}  // namespace Ovanta::Procedure
