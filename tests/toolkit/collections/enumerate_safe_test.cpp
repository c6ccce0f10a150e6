/*
 * Checks containers that queue their changes and apply them when a walk starts or ends, or on
 * request. The tests queue operations, walk, and compare what the walk saw with what the container
 * holds afterwards. They also pin down how a failing operation is logged, and that a walk throws
 * once its container has changed under it.
 */
#include <ranges>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"
#include "toolkit/collections/enumerate_safe_dictionary.h"
#include "toolkit/collections/enumerate_safe_list.h"

namespace BrumelToolkit::Collections {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using List = EnumerateSafeList<int>;

std::vector<int> Walk(List& list) {
  std::vector<int> items;
  for (const int item : list) items.push_back(item);
  return items;
}

TEST(EnumerateSafeList, ChangesWaitForTheStartOrTheEndOfAWalk) {
  List list(std::vector{1, 2});
  list.SafeAdd(3);
  EXPECT_EQ(list.Count(), 2);

  std::vector<int> seen;
  for (const int item : list) {
    seen.push_back(item);
    list.SafeRemove(item);
    list.SafeAdd(item * 10);
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
  EXPECT_THAT(list.Source(), ElementsAre(10, 20, 30));

  for (const int item : list) {
    list.SafeRemove(item);
    if (item == 20) break;
  }
  // Leaving by break skips the end of the walk, so the removals of 10 and 20 are still queued and
  // the count stays 3.
  EXPECT_EQ(list.Count(), 3);

  // With both switches off a walk applies nothing; the explicit call then makes the two waiting
  // removals and leaves 30.
  list.applyOnEnumerateStart = list.applyOnEnumerateEnd = false;
  EXPECT_THAT(Walk(list), SizeIs(3));
  list.ApplyOperations();
  EXPECT_THAT(list.Source(), ElementsAre(30));
}

TEST(EnumerateSafeList, ChangesAreMadeInOrderAndAFailureStopsNoOther) {
  Testing::LogCapture log;
  List list(std::vector{1, 2, 3});
  std::vector more{4};
  list.SafeRemoveAt(5);
  // The view is read when the operation is applied, not when it is queued, so the 6 pushed into
  // `more` afterwards is added too. `more` has to live until then.
  list.SafeAddRange(std::ranges::ref_view(more));
  more.push_back(6);
  list.SafeSet(0, 7);
  list.SafeInsert(5, 8);
  // By its turn the list is 7, 2, 3, 4, 6, 8, so the 2 goes. The failed removal at index 5 is
  // logged and holds up none of the later operations.
  list.SafeRemoveFirst([](int item) { return item % 2 == 0; });
  EXPECT_THAT(Walk(list), ElementsAre(7, 3, 4, 6, 8));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Operation execute error: ")));

  const auto isEven = [](int item) { return item % 2 == 0; };
  EXPECT_EQ(list.Find(isEven), 4);
  EXPECT_EQ(list.FindLastIndex(isEven), 4);
  list.SafeRemoveAll(isEven);
  EXPECT_THAT(Walk(list), ElementsAre(7, 3));
  EXPECT_EQ(list.FindLastIndex(isEven), -1);
  EXPECT_THROW(list[2], std::out_of_range);
}

TEST(EnumerateSafeList, AnAppliedOperationIsStillQueuedButAClearEmptiesTheQueue) {
  List list;
  auto add = list.SafeAdd(1);
  add.Apply();
  add.Apply();
  // One item comes from the handle, whose second Apply adds nothing, and one from the operation
  // that was still in the queue.
  EXPECT_THAT(Walk(list), ElementsAre(1, 1));

  list.SafeAdd(2);
  // The clear drops what is queued behind it when its turn comes, so the 3 is not added either.
  list.SafeClear();
  list.SafeAdd(3);
  EXPECT_THAT(Walk(list), IsEmpty());
}

TEST(EnumerateSafeList, AWalkFailsOnlyWhenTheListReallyChangesUnderIt) {
  List list(std::vector{1, 2, 3});
  auto outer = list.GetEnumerator();
  ASSERT_TRUE(outer.MoveNext());
  // There is no 9, so the inner walk applies an operation that changes nothing and the outer
  // enumerator may go on. Removing the 3 does change the list.
  list.SafeRemove(9);
  Walk(list);
  EXPECT_TRUE(outer.MoveNext());
  list.SafeRemove(3);
  Walk(list);
  EXPECT_THROW(outer.MoveNext(), std::logic_error);
}

// The body holds its item while a change applied at once frees the storage it came from; the
// next step then reports the change.
TEST(EnumerateSafeList, TheItemOfALoopOutlivesAChangeAppliedInItsBody) {
  const std::string item(64, 'a');
  using Change = void (*)(EnumerateSafeList<std::string>&);
  for (const Change change : std::initializer_list<Change>{
           [](auto& list) {
             list.SafeAdd(std::string(64, 'c'));
             list.ApplyOperations();
           },
           [](auto& list) { list.SafeClear().Apply(); },
       }) {
    EnumerateSafeList<std::string> list(std::vector{item});
    std::string seen;
    EXPECT_THROW(
        for (const auto& current : list) {
          change(list);
          seen = current;
        },
        std::logic_error);
    EXPECT_EQ(seen, item);
  }

  EnumerateSafeDictionary<int, std::string> map;
  map.SafeSet(1, item);
  std::string seen;
  EXPECT_THROW(
      for (const auto& [key, value] : map) {
        map.SafeClear().Apply();
        seen = value;
      },
      std::logic_error);
  EXPECT_EQ(seen, item);
}

TEST(EnumerateSafeDictionary, AddKeepsAPresentValueAndSetReplacesIt) {
  Testing::LogCapture log;
  EnumerateSafeDictionary<int, int> map;
  map.SafeAdd(1, 10);
  map.SafeAdd(1, 11);
  // The walk starts by applying both adds: the second is logged as an error and 10 stays. Setting
  // key 2 waits for the end, so the loop does not meet the entry it makes.
  for (const auto& [key, value] : map) map.SafeSet(key + 1, value);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  EXPECT_EQ(map[2], 10);

  map.SafeSet(2, 20);
  map.SafeRemove(1);
  map.ApplyOperations();
  EXPECT_EQ(map[2], 20);
  EXPECT_THROW(map[1], std::out_of_range);
}

}  // namespace
}  // namespace BrumelToolkit::Collections
