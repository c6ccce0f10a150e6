/*
 * Checks the toolkit's smaller modules within a running engine: collection helpers, serializable
 * containers, summed progress, singletons and waiting for a handle. The engine fixture provides
 * the log and the steps that let scene objects and tasks move on. Warnings are taken from the log
 * where a call is expected to give one.
 */
#include "engine/reflect/records.h"
#include "tests/support/engine_test.h"
#include "toolkit/extensions/core_ext.h"
#include "toolkit/extensions/engine_extensions.h"
#include "toolkit/progress/progress_sequence.h"
#include "toolkit/serialize/serializable_containers.h"
#include "toolkit/singleton/singletons.h"
#include "toolkit/tasks/complete_handler.h"

namespace BrumelToolkit {
namespace {

using namespace CoreExtensions::CoreExt;
using testing::ElementsAre;
using testing::Pair;
using ToolkitTest = Testing::EngineTest;

TEST_F(ToolkitTest, CollectionExtensions) {
  const std::vector numbers{1, 2, 3};
  // The shift wraps around the length: 4 over three items turns the list left by 1, and -1 turns
  // it right by 1.
  EXPECT_THAT(Transit(numbers, 4), ElementsAre(2, 3, 1));
  EXPECT_THAT(Transit(numbers, -1), ElementsAre(3, 1, 2));
  EXPECT_EQ(TryGetItemAt(numbers, 2), 3);
  EXPECT_FALSE(TryGetValue(numbers, 3) || TryGetValue(numbers, -1));
  EXPECT_EQ(FindIndex(numbers, [](int n) { return n > 5; }), -1);
  EXPECT_THROW(RandomPeek(std::vector<int>()), std::invalid_argument);

  auto groups = GroupListBy(numbers, [](int n) { return n % 2; });
  // Key 1 already holds the odd numbers, so they are returned and the default of 9 is not used.
  EXPECT_THAT(SetDefault(groups, 1, [] { return std::vector{9}; }), ElementsAre(1, 3));
  const std::vector<std::vector<int>> lists{{1, 2}, {3}};
  EXPECT_TRUE(std::ranges::equal(ConcatAll(lists), numbers));
  // Fractions are cut towards zero, so -1.9 becomes -1 and not -2.
  EXPECT_EQ(ToTimeStamp(FromUnixSeconds(-1.9)), -1);

  std::vector<Ref<Component>> components{SceneObject::Create("a")->GetTransform()};
  const Ref<SceneObject> object = components[0]->GetSceneObject();
  // The component is there but is a plain transform, so asking for another type fails with a
  // warning, unlike the index misses above.
  EXPECT_FALSE(TryGetValue<RectTransform>(components, 0));
  EXPECT_THAT(log.TakeWarnings(), testing::SizeIs(1));
  // Clearing the list destroys what it refers to as well; after the step the reference to the
  // scene object reads as empty.
  ClearEngineObjectList(components);
  Step();
  EXPECT_FALSE(object);
}

TEST_F(ToolkitTest, SerializableContainersAreStoredAsArrays) {
  using Plain = Serialize::SerializableDictionary<std::string, int>;
  using Wrapped = Serialize::SerializableDictionary<std::string, int, Serialize::Storage<int>>;
  using Set = Serialize::SerializableHashSet<int>;

  // The two arrays are matched by index and a later entry for the same key wins, so a ends with 3.
  // Arrays of unequal length give an empty dictionary.
  EXPECT_THAT(FromJson<Plain>(R"({"m_keys": ["a", "b", "a"], "m_values": [1, 2, 3]})"),
              ElementsAre(Pair("a", 3), Pair("b", 2)));
  EXPECT_TRUE(FromJson<Plain>(R"({"m_keys": ["a", "b"], "m_values": [1]})").empty());
  EXPECT_EQ(ToJson(Wrapped{{"a", 1}}), R"({"m_keys":["a"],"m_values":[{"data":1}]})");

  auto set = FromJson<Set>(R"({"m_keys": [1, 2, 1]})");
  // The 2 is in both sets and goes, the 3 is new and comes in: 1 and 3 remain.
  set.SymmetricExceptWith({2, 3});
  EXPECT_EQ(ToJson(set), R"({"m_keys":[1,3]})");
  EXPECT_TRUE(set.IsProperSubsetOf({1, 2, 3}));
}

TEST_F(ToolkitTest, ProgressIsSummedAtEveryRead) {
  struct Work : ProgressGroup::IProgressProvider {
    int ProgressMin() const override { return 10; }
    int ProgressMax() const override { return 20; }
    int ProgressCurrent() const override { return current; }
    int current = 10;
  };
  const auto work = std::make_shared<Work>();
  const ProgressGroup::ProgressSequence sequence({work, std::make_shared<Work>()});
  work->current = 15;
  // Both parts range from 10 to 20. One is halfway and the other at its start, so 5 of 20 steps
  // are done.
  EXPECT_EQ(sequence.ProgressPercent(), 0.25F);
  work->current = std::numeric_limits<int>::max();
  // Adding the other part's 10 to the largest int does not fit, and the sum must throw instead of
  // wrapping.
  EXPECT_THROW(sequence.ProgressCurrent(), std::overflow_error);
}

struct Question : SingletonHelper::SingletonBehaviour<Question>, Tasks::ICompleteHandler<int> {
  bool IsDone() const override { return done; }
  void SetIsDone(bool isDone) override { done = isDone; }
  int Result() const override { return 42; }
  bool done = false;
};

TEST_F(ToolkitTest, AWaitSeesTheResultOfADestroyedHandleAndEndsWithAnAbandonedOne) {
  const auto answered = SceneObject::Create("answered")->AddComponent<Question>();
  const auto abandoned = SceneObject::Create("abandoned")->AddComponent<Question>();
  // The component that came first stays the instance; the second one is reported.
  EXPECT_EQ(Question::Instance(), answered);
  EXPECT_THAT(log.TakeWarnings(),
              ElementsAre("Trying to create a second instance of BrumelToolkit.Question"));

  answered->SetIsDone(true);
  const Task<int> result = Tasks::WaitComplete(answered);
  const Task<int> never = Tasks::WaitComplete(abandoned);
  // The handle is already done, but the task notices it later, by which time its object has been
  // destroyed. The wait must still deliver 42.
  EXPECT_FALSE(result.IsDone());
  DestroyImmediate(answered);
  // The second component still lives at this point but does not move up to be the instance.
  EXPECT_FALSE(Question::InstanceExists());
  DestroyImmediate(abandoned);
  EXPECT_EQ(Await(result), 42);
  EXPECT_TRUE(never.IsCancelled());
  // Waiting for a handle that is already destroyed gives a cancelled task at once.
  EXPECT_TRUE(Tasks::WaitComplete(abandoned).IsCancelled());
}

}  // namespace
}  // namespace BrumelToolkit
