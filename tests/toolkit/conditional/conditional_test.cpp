/*
 * Checks conditions that are put together from callables, and the functions that choose branches
 * by them. Conditions and lists of matches are lazy: they look at their operands when asked, so a
 * change made in between counts.
 */
#include <gmock/gmock.h>

#include "toolkit/conditional/branch.h"

namespace BrumelToolkit::ConditionalBranch {
namespace {

using namespace BranchExtensions;

TEST(Expression, OnlyXorAlwaysLooksAtItsRightSide) {
  int looks = 0;
  const If right([&] { return ++looks > 0; });
  EXPECT_FALSE(ExpressionExtensions::And(ExpFalse<>(), right).IsTrue());
  EXPECT_TRUE(ExpressionExtensions::Or(ExpTrue<>(), right).IsTrue());
  EXPECT_EQ(looks, 0);
  // Xor cannot be settled by its left side, so the counter rises to 1; true against true gives
  // false.
  EXPECT_FALSE(ExpressionExtensions::Xor(ExpTrue<>(), right).IsTrue());
  EXPECT_EQ(looks, 1);
}

// The condition holds a pointer to its branch and reads `least` when it is evaluated, so the
// branch must outlive it.
struct AtLeast final : IConditionalBranch<int> {
  explicit AtLeast(int least) : least(least) {}
  Condition<int> MatchCondition() const override {
    return Expression<int>::Not([this](int value) { return value < least; });
  }
  int least;
};

TEST(Branches, AreChosenInOrderAndAnewAtEveryWalk) {
  AtLeast low(1);
  AtLeast middle(5);
  AtLeast high(9);
  const std::vector branches{&low, &middle, &high};
  // The value 6 satisfies the bounds 1 and 5 but not 9, which makes `low` the first match and
  // `middle` the last.
  EXPECT_EQ(MatchFirst(branches, 6), &low);
  EXPECT_EQ(MatchLast(branches, 6), &middle);
  EXPECT_EQ(MatchFirstFalse(branches, 2), &middle);
  EXPECT_EQ(MatchFirst(branches, 0), nullptr);
  EXPECT_TRUE(IsAllMatch(std::vector<AtLeast*>(), 0));

  const auto matches = MatchAll(branches, 6);
  // Lowering the bound after MatchAll still brings `high` in, so three branches match instead of
  // two.
  high.least = 6;
  int count = 0;
  matches.ForEach([&](AtLeast*) { ++count; });
  EXPECT_EQ(count, 3);
}

TEST(Branches, ALazyChoiceKeepsATemporaryListAndWhatIsMissingThrows) {
  const auto high = std::make_shared<AtLeast>(9);
  // The vector is a temporary, so the lazy result has to keep it alive itself.
  const auto failing = MatchAllFalse(std::vector{std::make_shared<AtLeast>(1), high}, 6);
  EXPECT_THAT(failing.ToVector(), testing::ElementsAre(high));

  EXPECT_THROW(IsAnyMatch(std::vector<AtLeast*>(1), 0), std::invalid_argument);
  EXPECT_THROW(Condition<>().IsTrue(), std::logic_error);
  EXPECT_THROW(Expression<>::Not(nullptr).IsTrue(), std::bad_function_call);
}

}  // namespace
}  // namespace BrumelToolkit::ConditionalBranch
