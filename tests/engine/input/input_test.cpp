/*
 * Feeds batches of raw events to the shared Input object and checks what a game reads from it
 * frame by frame. The fixture sends a batch and runs one step; further steps without new events
 * show how the rest of that batch is spread over the following frames.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class InputTest : public Testing::EngineTest {
 protected:
  void SendAndStep(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) input.Send(event);
    Step();
  }

  auto Mouse() const {
    return std::tuple(input.MouseWentDown(), input.IsMouseHeld(), input.MouseWentUp(),
                      input.MousePosition().x);
  }
  std::vector<Touch> Touches() const { return {input.Touches().begin(), input.Touches().end()}; }

  Input& input = Input::Instance();
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenWholeAndWhereItHappened) {
  // A frame stops reading at a button change: the first takes the move to 10 and the press, the
  // second the move to 20 and the release, the third the move to 30.
  SendAndStep({MouseMoved{{10, 0}}, MouseButtonChanged{true}, MouseMoved{{20, 0}},
               MouseButtonChanged{false}, MouseMoved{{30, 0}}});
  EXPECT_THAT(Mouse(), FieldsAre(true, true, false, 10));
  Step();
  EXPECT_THAT(Mouse(), FieldsAre(false, false, true, 20));
  Step();
  EXPECT_THAT(Mouse(), FieldsAre(false, false, false, 30));
}

TEST_F(InputTest, TheWheelAndTheKeysCountForOneFrame) {
  SendAndStep({WheelTurned{{0, 1}}, WheelTurned{{0, 2}}, KeyChanged{Key::A, true},
               KeyChanged{Key::A, false}, KeyChanged{Key::S, true}});
  EXPECT_EQ(input.ScrollDelta().y, 3);
  // Unlike the mouse button, a key pressed and released in one batch reports its release in the
  // same frame.
  EXPECT_TRUE(input.KeyWentUp(Key::A));
  EXPECT_FALSE(input.KeyWentUp(Key::S));
  Step();
  EXPECT_EQ(input.ScrollDelta().y, 0);
  EXPECT_FALSE(input.KeyWentUp(Key::A));
}

TEST_F(InputTest, APinchGoesThroughItsPhasesAndOnlyItsFirstFingerIsTheMouse) {
  using enum TouchPhase;
  const auto touch = [](int id, TouchPhase phase, float x) {
    return FieldsAre(id, phase, Vector2(x, 0));
  };
  SendAndStep({Touch{7, Began, {100, 0}}, Touch{3, Began, {400, 0}}, Touch{7, Moved, {90, 0}},
               Touch{3, Moved, {410, 0}}});
  // A finger's second event waits for the next frame, so 7 shows Began at 100 and not yet Moved at
  // 90.
  EXPECT_THAT(Touches(), ElementsAre(touch(7, Began, 100), touch(3, Began, 400)));
  EXPECT_THAT(Mouse(), FieldsAre(true, true, false, 100));
  Step();
  EXPECT_THAT(Touches(), ElementsAre(touch(7, Moved, 90), touch(3, Moved, 410)));

  SendAndStep({Touch{7, Ended, {90, 0}}});
  EXPECT_THAT(Touches(), ElementsAre(touch(7, Ended, 90), touch(3, Stationary, 410)));
  EXPECT_THAT(Mouse(), FieldsAre(false, false, true, 90));

  // Finger 9 never began, so its move adds no touch.
  SendAndStep({Touch{3, Ended, {420, 0}}, Touch{9, Moved, {1, 0}}});
  // The mouse stays at 90, where finger 7 left it; finger 3 does not take over.
  EXPECT_THAT(Mouse(), FieldsAre(false, false, false, 90));
  EXPECT_FALSE(input.IsPointerPresent());
  Step();
  EXPECT_THAT(Touches(), IsEmpty());
}

}  // namespace
}  // namespace Engine
