/// Drives an animator by the names of its parameters, and overlooks those that it lacks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace Ovanta::Util {

/// A getter gives `value` when there is no such parameter.
class IAnimator {
 public:
  virtual ~IAnimator() = default;

  virtual float GetFloat(std::string_view key, float value) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual bool GetBool(std::string_view key, bool value) const = 0;
  virtual void SetBool(std::string_view key, bool value) = 0;
  virtual int GetInteger(std::string_view key, int value) const = 0;
  virtual void SetInteger(std::string_view key, int value) = 0;
  virtual void SetTrigger(std::string_view key) = 0;
  virtual void ResetTrigger(std::string_view key) = 0;
  /// Sets a parameter to the default in its description, or sets the trigger.
  virtual void SetParameter(const AnimatorParameter& parameter) = 0;
  /// Each layer's state, time and weight.
  virtual void CopyStateFrom(const IAnimator* other) = 0;
  /// All but the triggers.
  virtual void CopyParameterFrom(const IAnimator* other) = 0;
};

class DefaultAnimatorWrapper final : public IAnimator {
 public:
  explicit DefaultAnimatorWrapper(Ref<Animator> animator) { SetAnimator(std::move(animator)); }

  /// Throws `std::invalid_argument` for a parameter that an earlier animator had too.
  void SetAnimator(Ref<Animator> value);

  float GetFloat(std::string_view key, float value) const override;
  void SetFloat(std::string_view key, float value) override;
  bool GetBool(std::string_view key, bool value) const override;
  void SetBool(std::string_view key, bool value) override;
  int GetInteger(std::string_view key, int value) const override;
  void SetInteger(std::string_view key, int value) override;
  void SetTrigger(std::string_view key) override;
  void ResetTrigger(std::string_view key) override;
  void SetParameter(const AnimatorParameter& parameter) override;
  void CopyStateFrom(const IAnimator* other) override;
  void CopyParameterFrom(const IAnimator* other) override;

 private:
  std::optional<int> HashOf(std::string_view key) const;

  Ref<Animator> animator;
  std::map<std::string, int, std::less<>> animatorParamTable;
};

}  // namespace Ovanta::Util
