/*
 * Looks each name up in a table that is filled from the animator's parameters, and passes the call
 * on by hash. A name that the table lacks makes a setter do nothing and a getter give the caller's
 * fallback. Copying from another wrapper goes straight to the two animators, and works only
 * between wrappers of this class.
 */
#include "game/core/util/animator_wrapper.h"

#include "game/core/util/game_utils.h"

namespace Ovanta::Util {

void DefaultAnimatorWrapper::SetAnimator(Ref<Animator> value) {
  animator = std::move(value);
  for (const AnimatorParameter& parameter : animator->Parameters()) {
    // `emplace` leaves an existing entry as it is and reports false, which is how a name that is
    // already in the table shows.
    if (!animatorParamTable.emplace(parameter.name, AnimatorHash(parameter.name)).second) {
      throw std::invalid_argument("The parameter " + parameter.name + " is known already");
    }
  }
}

std::optional<int> DefaultAnimatorWrapper::HashOf(std::string_view key) const {
  // The map's `std::less<>` lets it search by a string view, without building a string for each
  // call.
  const auto found = animatorParamTable.find(key);
  return found != animatorParamTable.end() ? std::optional(found->second) : std::nullopt;
}

float DefaultAnimatorWrapper::GetFloat(std::string_view key, float value) const {
  const auto hash = HashOf(key);
  return hash ? animator->GetFloat(*hash) : value;
}

void DefaultAnimatorWrapper::SetFloat(std::string_view key, float value) {
  if (const auto hash = HashOf(key)) animator->SetFloat(*hash, value);
}

bool DefaultAnimatorWrapper::GetBool(std::string_view key, bool value) const {
  const auto hash = HashOf(key);
  return hash ? animator->GetBool(*hash) : value;
}

void DefaultAnimatorWrapper::SetBool(std::string_view key, bool value) {
  if (const auto hash = HashOf(key)) animator->SetBool(*hash, value);
}

int DefaultAnimatorWrapper::GetInteger(std::string_view key, int value) const {
  const auto hash = HashOf(key);
  return hash ? animator->GetInteger(*hash) : value;
}

void DefaultAnimatorWrapper::SetInteger(std::string_view key, int value) {
  if (const auto hash = HashOf(key)) animator->SetInteger(*hash, value);
}

void DefaultAnimatorWrapper::SetTrigger(std::string_view key) {
  if (const auto hash = HashOf(key)) animator->SetTrigger(*hash);
}

void DefaultAnimatorWrapper::ResetTrigger(std::string_view key) {
  if (const auto hash = HashOf(key)) animator->ResetTrigger(*hash);
}

void DefaultAnimatorWrapper::SetParameter(const AnimatorParameter& parameter) {
  if (HashOf(parameter.name)) GameUtils::SetParameter(*animator, parameter);
}

void DefaultAnimatorWrapper::CopyStateFrom(const IAnimator* other) {
  // The cast gives null for a null `other` as well as for another kind of `IAnimator`, and in both
  // cases nothing is copied.
  const auto* source = dynamic_cast<const DefaultAnimatorWrapper*>(other);
  if (source == nullptr) return;
  // This animator's layers are counted and the source is asked for the same indexes, so both are
  // expected to have the same layers.
  for (int layer = 0; layer < animator->LayerCount(); ++layer) {
    const AnimatorStateInfo state = source->animator->GetCurrentStateInfo(layer);
    // The normalized time goes along, so that the state goes on from the source's moment and not
    // from its start.
    animator->Play(state.fullPathHash, layer, state.normalizedTime);
    animator->SetLayerWeight(layer, source->animator->GetLayerWeight(layer));
  }
}

void DefaultAnimatorWrapper::CopyParameterFrom(const IAnimator* other) {
  const auto* source = dynamic_cast<const DefaultAnimatorWrapper*>(other);
  if (source == nullptr) return;
  // Every mirror copy comes here in every frame, and has the controller of its original.
  const std::span<const AnimatorParameter> parameters = source->animator->Parameters();
  // The same address means that both animators read one parameter list, so each name is known to
  // exist here and the lookup per parameter can be skipped.
  const bool hasThemAll = parameters.data() == animator->Parameters().data();
  for (const AnimatorParameter& parameter : parameters) {
    if (parameter.type == AnimatorParameterType::Trigger) continue;
    if (hasThemAll || HashOf(parameter.name)) {
      GameUtils::CopyParameter(*source->animator, *animator, parameter);
    }
  }
}

}  // namespace Ovanta::Util
