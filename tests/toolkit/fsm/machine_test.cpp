/*
 * Checks a plain state machine with listeners and, built around nodes, a procedure machine that
 * moves a context from node to node. Test nodes write down their hooks, and the tests compare that
 * record to fix the order of calls. A node asks for its successor, and the machine makes the
 * switch on a later tick; Jump switches at once. Further tests cover pausing, stopping, replacing
 * nodes and the choice of what drives the ticks.
 */
#include <fmt/core.h>

#include "tests/support/engine_test.h"
#include "toolkit/fsm/procedure_state_machine.h"

namespace BrumelToolkit::FSM {
namespace {

using testing::ElementsAre;

BOOST_DEFINE_ENUM_CLASS(Stage, None, A, B, End, Lost)

using Machine = ProcedureStateMachine<Stage, int>;

TEST(FiniteStateMachine, ASwitchRunsEveryStepAlsoIntoItsOwnStateAndResetRunsNone) {
  // A schema that calls every state the same must not merge the listeners of two states.
  FiniteStateMachine<int> machine(StateSchema<int>(0, [](int, int) { return true; }));
  std::vector<std::string> calls;
  const auto note = [&](std::string call) { return [&calls, call] { calls.push_back(call); }; };
  auto& one = machine.Listener[1];
  one.OnBeforeExit.Add(note("exit"));
  one.OnBeforeEnter.Add(note("enter"));
  one.OnAfterExit.Add(note("exited"));
  one.OnAfterEnter.Add(note("entered"));
  one.OnLoop.Add(note("loop"));
  // State 2 is not entered here. If its listeners were merged with those of state 1, "two" would
  // show up in the record.
  machine.Listener[2].OnBeforeEnter.Add(note("two"));
  machine.OnBeforeStateSwitch.Add(
      [&](int from, int to) { calls.push_back(fmt::format("{}>{}", from, to)); });
  machine.OnAfterStateSwitch.Add([&](int, int) { calls.push_back("switched"); });
  machine.OnStateLoop.Add([&](int state) { calls.push_back(fmt::format("looped {}", state)); });

  machine.Switch(1);
  // The first switch comes from state 0 and is not under test; the record starts with the one from
  // 1 into itself.
  calls.clear();
  machine.Switch(1);
  machine.StateLoop();
  EXPECT_THAT(calls, ElementsAre("exit", "enter", "1>1", "exited", "entered", "switched", "loop",
                                 "looped 1"));

  calls.clear();
  machine.Reset();
  EXPECT_EQ(machine.CurrentState(), 0);
  // Reset records no exit and also drops the listeners, so entering and looping state 1 again
  // leaves no trace.
  machine.Switch(1);
  machine.StateLoop();
  EXPECT_THAT(calls, testing::IsEmpty());
}

// A node that stores what the machine sets and notes its hooks, prefixed with its state. It keeps
// a reference to the record, which must outlive it.
class Node final : public ProcedureBehaviour<Stage, int> {
 public:
  Node(Stage stage, std::vector<std::string>& calls) : ProcedureBehaviour(stage), _calls(calls) {}

  bool Done() const override { return _done; }
  void SetDone(bool done) override { _done = done; }
  Stage Next() const override { return _next; }
  void SetNext(Stage next) override { _next = next; }
  int Context() const override { return _context; }
  void SetContext(int context) override { _context = context; }

  void OnBeforeEnter() override {
    ProcedureBehaviour::OnBeforeEnter();
    Note("before enter");
  }
  void OnAfterEnter() override { Note("after enter"); }
  void OnBeforeExit() override { Note("before exit"); }
  void OnAfterExit() override { Note("after exit"); }
  void OnStateLoop() override { Note("loop"); }

 private:
  void Note(const std::string& hook) { _calls.push_back(EnumName(State()) + " " + hook); }

  std::vector<std::string>& _calls;
  bool _done = false;
  Stage _next = Stage::None;
  int _context = 0;
};

class MachineTest : public Testing::EngineTest {
 protected:
  MachineTest() {
    machine.AddProcedureNode(a);
    machine.AddProcedureNode(b);
    machine.Start(Stage::A);
    // Starting has already noted the hooks of entering A; tests begin with an empty record.
    calls.clear();
  }

  // Declared before the nodes, because they are built with a reference to it and members are
  // destroyed in reverse order.
  std::vector<std::string> calls;
  const std::shared_ptr<Node> a = std::make_shared<Node>(Stage::A, calls);
  const std::shared_ptr<Node> b = std::make_shared<Node>(Stage::B, calls);
  Machine machine{7};
};

TEST_F(MachineTest, AFinishedNodeHandsOverAtTheNextTickInTheFixedOrder) {
  machine.OnBeforeStateSwitch.Add(
      [&](Stage, Stage) { calls.push_back(EnumName(machine.CurrentState())); });
  machine.OnAfterStateSwitch.Add(
      [&](Stage from, Stage) { calls.push_back("left " + EnumName(from)); });
  a->ToNext(Stage::B);
  machine.IsPause = true;
  // The paused tick adds nothing to the record, not even a loop, and the request to move on to B
  // is kept.
  Step();
  machine.IsPause = false;
  Step();
  // The bare "A" comes from the listener before the switch: B has been prepared by then, but the
  // machine still reports A as current. B gets its first loop on a later tick.
  EXPECT_THAT(calls, ElementsAre("A loop", "A before exit", "B before enter", "A", "A after exit",
                                 "B after enter", "left A"));
}

TEST_F(MachineTest, TheContextMovesAsTheMasksAllow) {
  a->SetContext(a->Context() + 1);
  // With Write alone the machine hands its context to b on entry but does not take b's back on
  // exit. The 8 from a arrives, while the 100 set below is lost when b is entered again and given
  // 8.
  b->SetContextOperateMask(ContextOperateMask::Write);
  machine.Jump(Stage::B);
  EXPECT_EQ(b->Context(), 8);

  b->SetContext(100);
  b->ToNext();
  machine.Jump(Stage::B);
  EXPECT_EQ(b->Context(), 8);
  // ToNext had marked the node as finished; entering it again clears that mark, or it would hand
  // over straight away.
  EXPECT_FALSE(b->Done());
}

TEST_F(MachineTest, AnEndPointReportsAtOnceAndStopsAtTheNextTick) {
  int finishes = 0;
  AddEndPoint(machine, Stage::End, [&] { ++finishes; });
  machine.Jump(Stage::End);
  // The callback runs within Jump, while the machine itself keeps running until the next tick
  // stops it. After that a jump is an error.
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(machine.IsRunning());
  Step();
  EXPECT_THAT([&] { machine.Jump(Stage::A); },
              testing::ThrowsMessage<std::logic_error>(testing::StrEq("Machine is not running")));
}

TEST_F(MachineTest, ASecondNodeOfAStateReplacesTheFirst) {
  std::vector<std::string> replacementCalls;
  const auto replacement = std::make_shared<Node>(Stage::B, replacementCalls);
  machine.AddProcedureNode(replacement);
  machine.Jump(Stage::B);
  // The first node of B takes no part: its hooks would appear in this record, which holds just A
  // leaving.
  EXPECT_THAT(calls, ElementsAre("A before exit", "A after exit"));
  EXPECT_THAT(replacementCalls, ElementsAre("B before enter", "B after enter"));
  EXPECT_EQ(replacement->Context(), 7);
}

TEST_F(MachineTest, TheRouterAnswersForTheUndefinedStateAndAStateWithoutANodeHolds) {
  struct Router : IProcedureRouter<Stage, int> {
    Stage FindNext(Machine&) override { return Stage::Lost; }
  };
  machine.Router = std::make_shared<Router>();
  machine.InfiniteLoopWarning = true;
  // None is the undefined state, so the router is asked and answers Lost, for which there is no
  // node. The jump and the single step together give two warnings.
  machine.Jump(Stage::None);
  Step();
  const char* warning = "Not set node of state(Lost), procedure will never pass";
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(warning, warning));
}

/// Lets the machine drop it from inside one of its hooks, then goes on with its own fields.
class LeavingNode final : public ProcedureBehaviour<Stage, int> {
 public:
  LeavingNode(Stage stage, std::function<void()> leave)
      : ProcedureBehaviour(stage), _leave(std::move(leave)) {}

  bool left = false;

  // Being done would make the machine hand over by itself; here the node should leave through its
  // callback alone.
  bool Done() const override { return false; }
  void SetDone(bool) override {}
  Stage Next() const override { return State(); }
  void SetNext(Stage) override {}
  int Context() const override { return 0; }
  void SetContext(int) override {}

  void OnAfterEnter() override { Leave(); }
  void OnBeforeExit() override { Leave(); }
  void OnStateLoop() override { Leave(); }

 private:
  void Leave() {
    // The callback is taken out before it runs. That makes it run once even if dropping the node
    // calls another hook, and keeps the function alive until it returns.
    if (const auto leave = std::exchange(_leave, nullptr)) {
      leave();
      // Writes to the node after the machine has let go of it, which is valid only if the machine
      // holds it until the hook returns.
      left = true;
    }
  }

  std::function<void()> _leave;
};

TEST_F(MachineTest, ANodeDroppedInsideItsOwnHookLivesToTheEndOfTheCall) {
  std::weak_ptr<LeavingNode> watched;
  const auto add = [&](Stage stage, std::function<void()> leave) {
    const auto node = std::make_shared<LeavingNode>(stage, std::move(leave));
    // The local pointer ends with this lambda and `watched` does not own, so the machine alone
    // keeps the node alive.
    watched = node;
    machine.AddProcedureNode(node);
  };
  const auto removeA = [&] { machine.RemoveProcedureNode(Stage::A); };
  const auto replaceA = [&] { machine.AddProcedureNode(std::make_shared<Node>(Stage::A, calls)); };
  // The node is dropped from its loop, by removal and by replacement, then while the machine
  // leaves its state, and last while the machine enters it.
  const std::function<void()> cases[] = {
      [&] {
        add(Stage::A, removeA);
        Step();
      },
      [&] {
        add(Stage::A, replaceA);
        Step();
      },
      [&] {
        add(Stage::A, removeA);
        machine.Stop();
        machine.Start(Stage::B);
      },
      [&] {
        add(Stage::B, [&] { machine.RemoveProcedureNode(Stage::B); });
        machine.Stop();
        machine.Start(Stage::B);
      },
  };
  for (const auto& run : cases) {
    machine.Stop();
    // Puts the ordinary node back, since the case before may have removed or replaced the one for
    // A.
    machine.AddProcedureNode(a);
    machine.Start(Stage::A);
    run();
    // The node must be gone once the call is over; a reference kept too long would fail here.
    EXPECT_TRUE(watched.expired());
  }
}

TEST_F(MachineTest, EachLooperReplacesTheOneBefore) {
  // The numbers are loops in one second at 30 frames: every third frame makes 10, every 500
  // milliseconds 2. The last case takes away the node, so nothing is recorded.
  const std::pair<std::function<void()>, int> cases[] = {
      {[&] { machine.LoopOnUpdate(); }, 30},
      {[&] { machine.LoopOnLateFrame(); }, 30},
      {[&] { machine.LoopOnFixedStep(); }, 50},
      {[&] { machine.LoopOnFrameInterval(3); }, 10},
      {[&] { machine.LoopOnTimeInterval(std::chrono::milliseconds(500)); }, 2},
      {[&] { machine.RemoveProcedureNode(Stage::A); }, 0},
  };
  for (const auto& [choose, ticks] : cases) {
    choose();
    StepSeconds(1);
    // Taking the record empties it for the next case. If the looper before were still active, its
    // ticks would be added to the count. Fixed steps run at 50 a second and need not line up with
    // frames, hence the tolerance of 1.
    EXPECT_NEAR(std::exchange(calls, {}).size(), ticks, ticks == 50 ? 1 : 0);
  }
}

}  // namespace
}  // namespace BrumelToolkit::FSM
