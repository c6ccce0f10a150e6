/// Checks of the play screen that its tests share.
#pragma once

#include <string>
#include <vector>

#include "game/flow/hud/gaming_panel.h"

namespace Testing {

struct LabelsSeen {
  int shown = 0;
  /// One line for each shown label that is cut by the window's edge or lies under a panel.
  std::vector<std::string> faults;
};

/// Where the panels of the play screen are drawn: every graphic of the panel but the labels and the
/// sea behind them, which draws nothing.
std::vector<Engine::Rect> PanelsShown(const Ovanta::UI::GamingPanel& panel);

/// On the screen, what a text's letters cover as drawn, which may spill past its rectangle.
Engine::Rect InkOnTheScreen(Engine::Text& text);

/// The labels that show now, even a little, in a window of that size.
LabelsSeen LookAtLabels(const Ovanta::UI::GamingPanel& panel, Engine::Vector2 window);

}  // namespace Testing
