/// Alternatives that each carry a condition, and the choice among them.
#pragma once

#include <memory>
#include <ranges>
#include <stdexcept>

#include "toolkit/collections/lazy_sequence.h"
#include "toolkit/conditional/expression.h"

namespace BrumelToolkit::ConditionalBranch {

template <class... TArg>
class IConditionalBranch {
 public:
  virtual ~IConditionalBranch() = default;
  virtual Condition<TArg...> MatchCondition() const = 0;
};

namespace Detail {

template <class Branch, class... TArg>
bool Holds(const Branch& branch, const TArg&... arg) {
  if (!branch) throw std::invalid_argument("A branch is missing");
  return branch->MatchCondition().IsTrue(arg...);
}

template <class Branches, class... TArg>
auto First(bool wanted, Branches& branches, const TArg&... arg) {
  using Branch = std::ranges::range_value_t<Branches>;
  for (const Branch& branch : branches) {
    if (Holds(branch, arg...) == wanted) return branch;
  }
  return Branch();
}

template <class Branches, class... TArg>
auto Last(bool wanted, Branches& branches, const TArg&... arg) {
  std::ranges::range_value_t<Branches> last{};
  for (const auto& branch : branches) {
    if (Holds(branch, arg...) == wanted) last = branch;
  }
  return last;
}

template <class Branches, class... TArg>
auto All(bool wanted, Branches&& branches, const TArg&... arg) {
  const auto view = std::make_shared<std::views::all_t<Branches>>(
      std::views::all(std::forward<Branches>(branches)));
  return Collections::LazySequence<std::ranges::range_value_t<Branches>>([=](const auto& sink) {
    for (const auto& branch : *view) {
      if (Holds(branch, arg...) == wanted) sink(branch);
    }
  });
}

}  // namespace Detail

/// Each takes a range of pointers or `Ref`s to branches, and the conditions' argument if they have
/// one. Conditions are evaluated in order; where no branch is chosen the result is null.
namespace BranchExtensions {

auto MatchFirst(std::ranges::range auto&& branches, const auto&... arg) {
  return Detail::First(true, branches, arg...);
}

auto MatchFirstFalse(std::ranges::range auto&& branches, const auto&... arg) {
  return Detail::First(false, branches, arg...);
}

auto MatchLast(std::ranges::range auto&& branches, const auto&... arg) {
  return Detail::Last(true, branches, arg...);
}

auto MatchLastFalse(std::ranges::range auto&& branches, const auto&... arg) {
  return Detail::Last(false, branches, arg...);
}

/// Both are evaluated anew at every walk. They take over a temporary range and borrow any other.
template <std::ranges::viewable_range Branches>
auto MatchAll(Branches&& branches, const auto&... arg) {
  return Detail::All(true, std::forward<Branches>(branches), arg...);
}

template <std::ranges::viewable_range Branches>
auto MatchAllFalse(Branches&& branches, const auto&... arg) {
  return Detail::All(false, std::forward<Branches>(branches), arg...);
}

bool IsAnyMatch(std::ranges::range auto&& branches, const auto&... arg) {
  return static_cast<bool>(MatchFirst(branches, arg...));
}

bool IsAllMatch(std::ranges::range auto&& branches, const auto&... arg) {
  return !MatchFirstFalse(branches, arg...);
}

}  // namespace BranchExtensions
}  // namespace BrumelToolkit::ConditionalBranch
