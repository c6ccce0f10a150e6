/// The server's stream of world frames, and letting go of a season.
#pragma once

namespace Ovanta::OperationHelper {

/// Turns the stream on or off, without waiting for the answer.
struct SwitchFrameSteam {
  static SwitchFrameSteam Open() { return {true}; }
  static SwitchFrameSteam Close() { return {false}; }

  void Invoke() const;

  bool isOpen = false;
};

/// Stops taking frames, forgets all about the season, and ends the stream if there is a connection.
void LeaveSeason();

}  // namespace Ovanta::OperationHelper
