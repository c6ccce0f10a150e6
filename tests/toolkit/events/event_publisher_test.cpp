/*
 * Checks an event publisher that finds handlers by name, either globally or within the scope of an
 * owner. The tests subscribe, raise events and read the effect from a running sum. Argument types
 * are part of an event, and a raise works on the handlers present when it began.
 */
#include "toolkit/events/event_publisher.h"

#include <gmock/gmock.h>

namespace BrumelToolkit::EventSystem {
namespace {

struct Counter : Trackable {
  void Add(int value) { sum += value; }
  int sum = 0;
};

class EventPublisherTest : public testing::Test {
 protected:
  EventPublisher events;
  Counter counter;
  const Handler<int> add{&counter, &Counter::Add};
};

TEST_F(EventPublisherTest, ARepeatedHandlerCountsOnceGloballyAndTwiceInAScope) {
  const Trackable owner;
  Subscribe<int>(events, "Add", add);
  const auto global = Subscribe<int>(events, "Add", {&counter, &Counter::Add});
  Subscribe<int>(events, owner, "Add", add);
  const auto scoped = Subscribe<int>(events, owner, "Add", add);
  Invoke(events, "Add", 1);
  Invoke(events, owner, "Add", 10);
  // The global handler adds 1 once, while the scoped one runs twice and adds 10 each time: 1 + 20
  // = 21.
  EXPECT_EQ(counter.sum, 21);

  global.Dispose();
  scoped.Dispose();
  EXPECT_EQ(events.GetDelegate("Add"), nullptr);
  EXPECT_EQ(events.GetDelegate(owner, "Add")->size(), 1U);
  // Disposing takes off one equal handler per call, so the same handle also removes the second
  // one.
  scoped.Dispose();
  EXPECT_EQ(events.GetDelegate(owner, "Add"), nullptr);
}

TEST_F(EventPublisherTest, ArgumentListsMustMatchExactly) {
  Subscribe<int>(events, "Add", add);
  // The bool is not converted to int, so this raise reaches no handler.
  Invoke(events, "Add", true);
  Invoke(events, "Add");
  EXPECT_EQ(counter.sum, 0);
  EXPECT_THROW(Subscribe(events, "Add", [] {}), std::invalid_argument);

  // Once the last handler is gone, the name is free for another argument list.
  Unsubscribe<int>(events, "Add", add);
  Subscribe(events, "Add", [&] { counter.sum = 7; });
  Invoke(events, "Add");
  EXPECT_EQ(counter.sum, 7);
}

TEST_F(EventPublisherTest, ARaiseUsesItsSnapshotAndStopsAtAnError) {
  Subscribe<int>(events, "Add", [&](int) { Unsubscribe<int>(events, "Add", add); });
  Subscribe<int>(events, "Add", add);
  Subscribe<int>(events, "Add", [](int) { throw std::runtime_error("stop"); });
  Subscribe<int>(events, "Add", [](int) { ADD_FAILURE(); });
  // In the first raise `add` still runs from the snapshot although it has just been unsubscribed,
  // and the throw keeps the fourth handler from running. In the second `add` is gone, so the sum
  // stays 1.
  for (int i = 0; i < 2; ++i) EXPECT_THROW(Invoke(events, "Add", 1), std::runtime_error);
  EXPECT_EQ(counter.sum, 1);
}

}  // namespace
}  // namespace BrumelToolkit::EventSystem
