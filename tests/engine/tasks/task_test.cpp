/*
 * Checks tasks, streams and tweens against the frames of a runtime that the tests drive
 * themselves. Awaiting a task from a test runs frames until the task ends, and stepping by seconds
 * runs as many frames as that time takes, at 30 a second. The expected frame counts, ticks and
 * tween positions all rest on that rate.
 */
#include "engine/core/streams.h"
#include "engine/core/time.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Near;

Task<int> After(float seconds, int value, CancellationToken ct = {}) {
  if (seconds > 0) co_await Delay(seconds, ct);
  if (value < 0) throw std::runtime_error("negative");
  co_return value;
}

class Waiter final : public Component {
 public:
  Task<int> ReadOwnField() {
    co_await Delay(1);
    co_return _field.front();
  }

  Task<std::string> ReadName() {
    co_await Delay(1);
    co_return Name();
  }

 private:
  std::vector<int> _field{7};
};

using TaskTest = Testing::EngineTest;

TEST_F(TaskTest, WaitsEndOnTheirFrameAndFinishedTasksLoseNone) {
  const auto sum = []() -> Task<int> { co_return co_await After(0, 1) + co_await After(0, 2); };
  EXPECT_EQ(sum().Result(), 3);

  const Task<> already = Until([] { return true; });
  // Even a condition that holds from the start takes a frame. With the one for `Yield` that makes
  // 2, and a delay of one second adds 30.
  EXPECT_FALSE(already.IsDone());
  Await(already);
  Await(Yield());
  EXPECT_EQ(Time::FrameCount(), 2);
  Await(Delay(1));
  EXPECT_EQ(Time::FrameCount(), 32);

  // A wait with a limit ends on the frame its condition comes true, or once the limit has passed.
  int frames = 0;
  EXPECT_TRUE(Await(UntilWithin([&] { return ++frames == 3; }, 1)));
  EXPECT_EQ(Time::FrameCount(), 35);
  EXPECT_FALSE(Await(UntilWithin([] { return false; }, 1)));
  EXPECT_EQ(Time::FrameCount(), 65);
}

TEST_F(TaskTest, CancellationEndsAWaitAndIsNeverLogged) {
  const CancellationSource source;
  const Task<int> waiting = After(5, 1, source.Token());
  // Nobody awaits the forgotten tasks, so a failure can only show up in the log. This one is
  // cancelled and must leave nothing there, while the next one fails and must.
  After(5, 1, source.Token()).Forget();
  After(0.1F, -1).Forget();
  source.Cancel();

  EXPECT_TRUE(Yield(source.Token()).IsCancelled());
  EXPECT_THROW(Await(waiting), CancelledError);
  StepSeconds(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("negative"));
}

TEST_F(TaskTest, WhenAllKeepsTheOrderAndFailsWithTheFirstFailure) {
  EXPECT_THAT(Await(WhenAll(std::vector{After(1, 1), After(0, 2)})), ElementsAre(1, 2));
  const double start = Time::Seconds();
  EXPECT_THROW(Await(WhenAll(std::vector{After(9, 1), After(1, -1)})), std::runtime_error);
  // The failure after one second is passed on at once, without waiting out the nine seconds of the
  // other task.
  EXPECT_LT(Time::Seconds() - start, 2);
}

TEST_F(TaskTest, AWaitingComponentKeepsItsFieldsButNotItsSceneState) {
  const Ref<Waiter> waiter = SceneObject::Create("waiter")->AddComponent<Waiter>();
  const Task<int> field = waiter->ReadOwnField();
  const Task<std::string> name = waiter->ReadName();
  // Both tasks are in their delay when the object goes. The component's memory has to last until
  // they resume, so the field still reads 7, but asking for the name needs the scene object and
  // throws.
  Destroy(waiter->GetSceneObject());

  EXPECT_EQ(Await(field), 7);
  EXPECT_THROW(Await(name), DeadReferenceError);
}

TEST_F(TaskTest, ShutdownFreesWaitingTasksWithoutResumingThem) {
  const auto held = std::make_shared<int>(0);
  // Captures nothing: a coroutine copies its parameters into its frame but not the captures of its
  // lambda. Each waiting task so owns one count of `held`.
  const auto wait = [](std::shared_ptr<int> counter, Task<> other) -> Task<> {
    co_await other;
    ++*counter;
  };
  wait(held, wait(held, Until([held] { return false; }))).Forget();
  wait(held, TaskSource<>().GetTask()).Forget();
  Step();

  runtime.reset();
  EXPECT_EQ(*held, 0);
  // The test's own pointer is the last one, so the frames of all waiting tasks were freed, the
  // nested one included.
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskTest, StreamsKeepTheirRhythmUntilDisposedOrOrphaned) {
  int ticks = 0;
  int timers = 0;
  int frames = 0;
  auto owner = std::make_unique<Trackable>();
  const Disposable interval = Interval(0.5F, [&] { ++ticks; });
  Timer(1, [&] { ++timers; });
  EveryFrame({owner.get(), [&] { ++frames; }});

  StepSeconds(2);
  interval.Dispose();
  // The frame stream is tied to this owner and ends with it, after 2 seconds of 30 frames. The
  // timer fires once, though its handle was dropped.
  owner.reset();
  StepSeconds(2);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(timers, 1);
  EXPECT_EQ(frames, 60);
}

TEST_F(TaskTest, ASequenceRunsJoinedPartsTogetherAndAppendedOnesAfter) {
  Transform& box = SceneObject::Create("box")->GetTransform();
  const Task<> done = Tween::Sequence()
                          .Append(TweenLocalPosition(box, {2, 0, 0}, 1).SetEase(Ease::Linear))
                          .Join(TweenScale(box, Vector3(3), 0.5F))
                          .Append(TweenLocalPosition(box, {2, 4, 0}, 1).SetEase(Ease::Linear))
                          .Wait();
  StepSeconds(0.5F);
  // Half of the first move is done, and the joined scaling, half as long, is complete. A second
  // later the next move, which began at 1, is halfway from y = 0 to 4.
  EXPECT_TRUE(Near(box.Position(), {1, 0, 0}));
  EXPECT_EQ(box.LocalScale(), Vector3(3));
  StepSeconds(1);
  EXPECT_TRUE(Near(box.Position(), {2, 2, 0}));
  EXPECT_FALSE(done.IsDone());
  StepSeconds(0.5F);
  EXPECT_TRUE(done.IsDone());
}

TEST_F(TaskTest, ATweenEndsQuietlyWhenKilledCancelledOrItsTargetGoes) {
  const Ref<Transform> killed = SceneObject::Create("killed")->GetTransform();
  const Ref<Transform> cancelled = SceneObject::Create("cancelled")->GetTransform();
  const Ref<Transform> destroyed = SceneObject::Create("destroyed")->GetTransform();
  const CancellationSource source;
  const auto move = [&](Transform& target, const CancellationToken& ct) {
    return TweenLocalPosition(target, kUp, 1).OnComplete([] { ADD_FAILURE(); }).Wait(ct);
  };
  const std::vector tasks{move(*killed, {}), move(*destroyed, {})};
  const Task<> interrupted = move(*cancelled, source.Token());
  Step();

  const Vector3 reached = killed->Position();
  KillTweens(killed);
  source.Cancel();
  DestroyImmediate(destroyed->GetSceneObject());
  // Throws if a task was cancelled or failed, so a killed tween and one without its target both
  // end their waits normally. Only the token cancels a wait.
  Await(WhenAll(tasks));
  StepSeconds(2);
  EXPECT_TRUE(interrupted.IsCancelled());
  EXPECT_EQ(killed->Position(), reached);
  EXPECT_EQ(cancelled->Position(), reached);
}

}  // namespace
}  // namespace Engine
