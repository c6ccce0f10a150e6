/// Binds the game's input axes to the first device that can be used here.
#pragma once

#include "game/core/game_context.h"
#include "toolkit/ui/input_axes/input_axis_provider.h"

namespace Ovanta::InputAdapt {

class InputBindingEntry {
 public:
  virtual ~InputBindingEntry() = default;
  virtual bool Validate() const = 0;
  virtual void Bind(InputAxes::IInputAxisProvider& provider) const = 0;
};

class TouchScreenInput final : public InputBindingEntry {
 public:
  bool Validate() const override;
  void Bind(InputAxes::IInputAxisProvider& provider) const override;
};

class StandardInput final : public InputBindingEntry {
 public:
  bool Validate() const override { return true; }
  void Bind(InputAxes::IInputAxisProvider& provider) const override;
};

namespace InputDeviceInitializer {

/// By priority: the touch screen, then the mouse.
std::vector<std::shared_ptr<const InputBindingEntry>>& BindingEntries();

/// Registers an `IInputAxisProvider` in the context, or clears the one that is there.
void Initialize(GameContext& context);

}  // namespace InputDeviceInitializer
}  // namespace Ovanta::InputAdapt
