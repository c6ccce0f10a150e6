/*
 * Binds the zoom axis to the kind of input that suits the platform. The entries are asked in order
 * and the first valid one registers its detector with the provider, so just one binding is in
 * force.
 */
#include "game/world/input/input_device_initializer.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/input/platform.h"
#include "game/world/input/zoom_detectors.h"

namespace Ovanta::InputAdapt {

using InputAxes::IInputAxisProvider;

namespace {

struct Devices {
  // The order is the precedence: on a mobile platform touch wins, even if the standard input would
  // be valid too.
  std::vector<std::shared_ptr<const InputBindingEntry>> entries{
      std::make_shared<TouchScreenInput>(), std::make_shared<StandardInput>()};
};

}  // namespace

bool TouchScreenInput::Validate() const { return IsMobilePlatform(); }

void TouchScreenInput::Bind(IInputAxisProvider& provider) const {
  provider.RegisterDetector(std::make_shared<PinchZoom>());
}

void StandardInput::Bind(IInputAxisProvider& provider) const {
  provider.RegisterDetector(std::make_shared<MouseWheelZoom>());
}

std::vector<std::shared_ptr<const InputBindingEntry>>& InputDeviceInitializer::BindingEntries() {
  return Service<Devices>().entries;
}

void InputDeviceInitializer::Initialize(GameContext& context) {
  // A provider that the context already has is kept.
  if (!context.Exists(TypeOf<IInputAxisProvider>())) {
    IOC::WithSingleton<IInputAxisProvider>(context,
                                           std::make_shared<InputAxes::InputAxisProvider>());
  }
  const auto provider = IOC::Make<IInputAxisProvider>(context);
  // Without this, a second Initialize would add its detector to those of the first.
  provider->Clear();
  for (const auto& entry : BindingEntries()) {
    if (entry->Validate()) return entry->Bind(*provider);
  }
  // Reached when no entry is valid; the provider is then left without detectors.
  Log::Warning("Not found valid input binding");
}

}  // namespace Ovanta::InputAdapt
