/*
 * Sends wheel and touch events and reads the "Zoom" axis that the input devices make of them.
 * Initialize has to run first, since it puts into the context the provider that ZoomAfter asks
 * for.
 */
#include "engine/input/platform.h"
#include "game/world/input/input_device_initializer.h"
#include "tests/support/engine_test.h"
#include "tests/support/player.h"

namespace Ovanta::InputAdapt {
namespace {

class ZoomInput : public Testing::EngineTest {
 protected:
  float ZoomAfter(std::initializer_list<InputEvent> events) {
    player.Send(events);
    // The provider is asked for on every call, so a second Initialize takes effect at once.
    return GetValue(*IOC::Make<InputAxes::IInputAxisProvider>(context), "Zoom");
  }

  // The fingers lie evenly about x = 400: a spread of 300 puts them at 250 and 550.
  float Pinch(TouchPhase phase, float spread) {
    return ZoomAfter(
        {Touch{1, phase, {400 - spread / 2, 9}}, Touch{2, phase, {400 + spread / 2, 9}}});
  }

  GameContext context;
  Testing::Player player{*runtime};
};

TEST_F(ZoomInput, TheWheelCountsForOneFrame) {
  InputDeviceInitializer::Initialize(context);
  EXPECT_EQ(ZoomAfter({WheelTurned{{0, -1}}}), -1);
  EXPECT_EQ(ZoomAfter({MouseMoved{}}), 0);
}

TEST_F(ZoomInput, OnAPhoneEachPinchCountsFromItsFirstMove) {
  InputDeviceInitializer::Initialize(context);
  SetRunningPlatform(Platform::Android);
  // Repeated after the change of platform, so that the phone's input replaces the desktop's; the
  // wheel then counts for nothing.
  InputDeviceInitializer::Initialize(context);
  EXPECT_EQ(ZoomAfter({WheelTurned{{0, 1}}}), 0);

  // The first move only sets the reference, 320, and the next to 350 gives 30 pixels, or 0.3. The
  // second pinch starts closer, at 100, so a reference left over from the first would show as a
  // jump.
  for (const float start : {300.0F, 100.0F}) {
    EXPECT_EQ(Pinch(TouchPhase::Began, start), 0);
    EXPECT_EQ(Pinch(TouchPhase::Moved, start + 20), 0);
    EXPECT_NEAR(Pinch(TouchPhase::Moved, start + 50), 0.3F, 1e-5F);
    EXPECT_EQ(Pinch(TouchPhase::Ended, start + 50), 0);
    Step();
  }
}

}  // namespace
}  // namespace Ovanta::InputAdapt
