/// Conditions that can be combined. `IExpression<>` is evaluated without input, and
/// `IExpression<TArg>` against an argument. Nothing is cached.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace BrumelToolkit::ConditionalBranch {

// Declared ahead because `IExpression` names it as `Handle`, while `Condition` itself derives from
// `IExpression`; naming it there needs no complete type.
template <class... TArg>
class Condition;

template <class... TArg>
class IExpression {
 public:
  using Handle = Condition<TArg...>;

  virtual ~IExpression() = default;
  virtual bool IsTrue(const TArg&... arg) const = 0;
};

/// Holds any expression of its family. An empty one throws when it is evaluated.
template <class... TArg>
class Condition final : public IExpression<TArg...> {
 public:
  Condition() = default;

  // Implicit, so an expression can be passed straight where a condition is wanted. The expression
  // moves into shared storage, and copies of the condition then share that one object. Copying a
  // `Condition` picks the copy constructor, not this template, so handles do not nest.
  template <std::derived_from<IExpression<TArg...>> E>
  Condition(E expression) : _held(std::make_shared<const E>(std::move(expression))) {}

  // Shares ownership with the caller. A null pointer is accepted here and behaves like an empty
  // condition: the throw comes from `IsTrue`.
  template <std::derived_from<IExpression<TArg...>> E>
  Condition(std::shared_ptr<E> expression) : _held(std::move(expression)) {}

  bool IsTrue(const TArg&... arg) const override {
    if (!_held) throw std::logic_error("The condition is missing");
    return _held->IsTrue(arg...);
  }

 private:
  std::shared_ptr<const IExpression<TArg...>> _held;
};

namespace Detail {

template <bool kExpected, class... TArg>
class Call final : public IExpression<TArg...> {
 public:
  explicit Call(std::function<bool(const TArg&...)> expression)
      : _expression(std::move(expression)) {}

  // With `kExpected` false this negates: a function that returns false gives `false == false`, so
  // true. An empty `std::function` throws `std::bad_function_call` here, not at construction.
  bool IsTrue(const TArg&... arg) const override { return _expression(arg...) == kExpected; }

 private:
  std::function<bool(const TArg&...)> _expression;
};

template <bool kValue, class... TArg>
class Constant final : public IExpression<TArg...> {
 public:
  bool IsTrue(const TArg&...) const override { return kValue; }
};

enum class Operator { And, Or, Xor };

template <Operator kOperator, class... TArg>
class Binary final : public IExpression<TArg...> {
 public:
  Binary(Condition<TArg...> lhs, Condition<TArg...> rhs)
      : _lhs(std::move(lhs)), _rhs(std::move(rhs)) {}

  bool IsTrue(const TArg&... arg) const override {
    const bool left = _lhs.IsTrue(arg...);
    // The right side runs only if the left is true, so a missing right condition goes unnoticed
    // while the left is false. `Or` skips it likewise when the left is true.
    if constexpr (kOperator == Operator::And) return left && _rhs.IsTrue(arg...);
    if constexpr (kOperator == Operator::Or) return left || _rhs.IsTrue(arg...);
    return left != _rhs.IsTrue(arg...);
  }

 private:
  Condition<TArg...> _lhs;
  Condition<TArg...> _rhs;
};

/// Only a value: it is no `IExpression`, so it can be neither combined nor a branch's condition.
class PlainNot {
 public:
  explicit PlainNot(std::function<bool()> expression) : _expression(std::move(expression)) {}

  bool IsTrue() const { return !_expression(); }

 private:
  std::function<bool()> _expression;
};

}  // namespace Detail

template <class... TArg>
using ExpIf = Detail::Call<true, TArg...>;
using If = ExpIf<>;
// Picked by the number of arguments: `ExpNot<>` is `PlainNot`, while `ExpNot<int>` is `Call<false,
// int>` and can be combined further.
template <class... TArg>
using ExpNot =
    std::conditional_t<sizeof...(TArg) == 0, Detail::PlainNot, Detail::Call<false, TArg...>>;
template <class... TArg>
using ExpAnd = Detail::Binary<Detail::Operator::And, TArg...>;
template <class... TArg>
using ExpOr = Detail::Binary<Detail::Operator::Or, TArg...>;
template <class... TArg>
using ExpXor = Detail::Binary<Detail::Operator::Xor, TArg...>;
template <class... TArg>
using ExpTrue = Detail::Constant<true, TArg...>;
template <class... TArg>
using ExpFalse = Detail::Constant<false, TArg...>;

/// Makes the expressions of one family.
template <class... TArg>
struct Expression {
  using Function = std::function<bool(const TArg&...)>;
  using Operand = Condition<TArg...>;

  static ExpIf<TArg...> If(Function function) { return ExpIf<TArg...>(std::move(function)); }
  static ExpNot<TArg...> Not(Function function) { return ExpNot<TArg...>(std::move(function)); }
  static ExpAnd<TArg...> And(const Operand& lhs, const Operand& rhs) { return {lhs, rhs}; }
  static ExpOr<TArg...> Or(const Operand& lhs, const Operand& rhs) { return {lhs, rhs}; }
  static ExpXor<TArg...> Xor(const Operand& lhs, const Operand& rhs) { return {lhs, rhs}; }
  static ExpTrue<TArg...> True() { return {}; }
  static ExpFalse<TArg...> False() { return {}; }
};

/// The same combinations, with the family taken from the left operand.
namespace ExpressionExtensions {

// Used only within `decltype`, so it needs no body. The argument's base class yields `TArg`: a
// `Condition<int>` gives `Expression<int>`.
template <class... TArg>
Expression<TArg...> FamilyOf(const IExpression<TArg...>&);

// `E` is deduced from `lhs` alone, since a nested name such as `E::Handle` takes no part in
// deduction; `rhs` therefore converts to the handle. The returned handle holds the new `Binary`,
// so results can be nested, as in `And(And(a, b), c)`.
template <class E>
typename E::Handle And(const E& lhs, const typename E::Handle& rhs) {
  return decltype(FamilyOf(lhs))::And(lhs, rhs);
}

template <class E>
typename E::Handle Or(const E& lhs, const typename E::Handle& rhs) {
  return decltype(FamilyOf(lhs))::Or(lhs, rhs);
}

template <class E>
typename E::Handle Xor(const E& lhs, const typename E::Handle& rhs) {
  return decltype(FamilyOf(lhs))::Xor(lhs, rhs);
}

}  // namespace ExpressionExtensions
}  // namespace BrumelToolkit::ConditionalBranch
