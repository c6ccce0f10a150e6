/*
 * Checks four small containers: a two-way dictionary, a counter, a weighted random choice and a
 * growing array. Each test makes a few changes and then compares the whole content, so that side
 * effects on other entries show up. Requests that would break a container's rules must throw or
 * return false.
 */
#include <gmock/gmock.h>

#include "toolkit/collections/bi_dictionary.h"
#include "toolkit/collections/counter.h"
#include "toolkit/collections/random_group.h"
#include "toolkit/collections/resizeable_array.h"

namespace BrumelToolkit::Collections {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

TEST(BiDictionary, TheTwoDirectionsAlwaysAgree) {
  BiDictionary<char, int> pairs;
  pairs.Add('a', 1);
  pairs.Reverse().Add(2, 'b');
  EXPECT_THROW(pairs.Add('c', 1), std::invalid_argument);
  EXPECT_FALSE(pairs.ContainsKey('c'));
  EXPECT_FALSE(pairs.Remove({'a', 2}));

  // Both a-1 and b-2 have to go, since a key and a value may each belong to one pair; a-2 is what
  // remains.
  pairs.Set('a', 2);
  EXPECT_EQ(pairs.Count(), 1);
  EXPECT_EQ(pairs.Reverse().Count(), 1);
  EXPECT_EQ(pairs.Reverse()[2], 'a');
}

TEST(Counter, ReadingAddsNoKeyAndZeroRemovesNone) {
  Counter<char> letters(std::string("aba"));
  letters.SubOne('b');
  EXPECT_EQ(letters['c'], 0);
  EXPECT_THAT(std::vector(letters.begin(), letters.end()),
              UnorderedElementsAre(Pair('a', 2), Pair('b', 0)));
}

TEST(RandomGroup, PicksByWeight) {
  Engine::Random::Seed(1);
  RandomGroup<char> group{{'x', 1}, {'n', 0}, {'y', 3}};
  Counter<char> picks;
  for (int i = 0; i < 4000; ++i) picks.AddOne(group.Pick());
  // Weight 1 of 4 gives x about 1000 of 4000 picks. The standard deviation is about 27, so 120
  // leaves more than four of them.
  EXPECT_NEAR(picks['x'], 1000, 120);
  EXPECT_EQ(picks['n'], 0);

  group.Remove('y');
  EXPECT_EQ(group.TotalWeight(), 1);
  group.Clear();
  EXPECT_THROW(group.Pick(), std::runtime_error);
}

TEST(ResizeableArray, WritesInPlaceAppendsAndFillsGapsFromTheEnd) {
  ResizeableArray<char> letters(2);
  for (const char letter : {'p', 'q', 'r'}) letters.Add(letter);
  // The s lands at the end despite the index 0, which makes p, q, r, s. After z replaces p,
  // removing index 1 moves the last item into the gap: z, s, r. Index 7 is past the end and
  // changes nothing.
  letters.Insert(0, 's');
  letters[0] = 'z';
  letters.RemoveAt(1);
  letters.RemoveAt(7);
  std::string all;
  for (const char letter : letters) all += letter;
  EXPECT_EQ(all, "zsr");
  EXPECT_EQ(letters.Capacity(), 4);

  letters.Resize(1);
  EXPECT_THROW(letters[1], std::out_of_range);
}

TEST(Collections, CopiesStayInsideTheirTarget) {
  BiDictionary<char, int> pairs;
  pairs.Add(KeyValuePairExts::Reverse(std::pair(1, 'a')));
  std::vector<std::pair<char, int>> copied(2);
  pairs.CopyTo(copied, 1);
  EXPECT_EQ((DictionaryDebugView<char, int>(&pairs).Items()), std::vector{copied[1]});
  // One pair starting at index 2 would need a third slot, and `copied` has two.
  EXPECT_THROW(pairs.CopyTo(copied, 2), std::out_of_range);

  // Starting from capacity 0 shows that growing does not depend on there being room already.
  ResizeableArray<bool> flags(0);
  for (const bool flag : {false, true, true}) flags.Add(flag);
  EXPECT_TRUE(flags.Remove(false));
  EXPECT_FALSE(flags.Remove(false));
  bool target[3] = {};
  flags.CopyTo(target, 1);
  EXPECT_THAT(target, testing::ElementsAre(false, true, true));
  EXPECT_THROW(flags.CopyTo(target, 2), std::out_of_range);
}

}  // namespace
}  // namespace BrumelToolkit::Collections
