/// The transition of one object of a view.
#pragma once

#include <string_view>

#include "engine/tasks/task.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::UI::Animation {

inline constexpr std::string_view kEnter = "enter";
inline constexpr std::string_view kExit = "exit";

class IUIAnimateBehaviour {
 public:
  virtual ~IUIAnimateBehaviour() = default;
  /// Ends with the transition; at once for a name that it does not play.
  virtual Task<> DoAnimation(std::string_view animName, CancellationToken ct) = 0;
};

}  // namespace BrumelToolkit::UI::Animation
