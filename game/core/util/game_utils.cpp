/*
 * Holds helpers that keep no state of their own. The animator helpers work on one parameter at a
 * time and pick the accessor by its type; `DefaultAnimatorWrapper` builds its own copying on them.
 */
#include "game/core/util/game_utils.h"

#include <numeric>

#include "engine/scene/transform.h"
#include "game/core/config/client_config.h"
#include "game/core/game.h"

namespace Ovanta::Util::GameUtils {

using Kind = AnimatorParameterType;

const Config::AttachDataEntity* GetDataConfig(const IAttachTypeProvider& source, GameMode mode) {
  return (*Game::Config())[mode]->gameConfig->attaches.Find(source.AttachType());
}

Vector3 SumVector3(std::span<const Vector3> vectors) {
  return std::accumulate(vectors.begin(), vectors.end(), Vector3(0));
}

Vector3 MeanVector3(std::span<const Vector3> vectors) {
  // The test for an empty span keeps the sum from being divided by zero.
  return vectors.empty() ? Vector3(0) : SumVector3(vectors) / static_cast<float>(vectors.size());
}

Vector3 MaxVector3(std::span<const Vector3> vectors) {
  // Starting from zero sets the lower bound: the single vector (-1, 2, -3) gives (0, 2, 0).
  Vector3 max(0);
  for (const Vector3& vector : vectors) max = glm::max(max, vector);
  return max;
}

// Climbs from the child and puts each parent's name in front: "c", then "b/c", then "a/b/c". The
// root's own name is left out. The climb starts at the child's parent, so a root passed as its own
// child is not found.
std::string GetRelativePathTransform(const Transform& root, const Transform& child) {
  constexpr int kDeepest = 100;
  std::string path = child.Name();
  const Transform* at = child.Parent();
  // At most 100 ancestors are looked at, which bounds the climb.
  for (int level = 0; level < kDeepest; ++level, at = at->Parent()) {
    if (at == nullptr)
      throw std::invalid_argument(child.Name() + " is not child of " + root.Name());
    if (at == &root) return path;
    path.insert(0, at->Name() + "/");
  }
  throw std::invalid_argument("Nested too much!");
}

void CopyAnimatorParam(const Animator& from, Animator& to) {
  // The list comes from `to`, so what only `from` has is left out.
  for (const AnimatorParameter& parameter : to.Parameters()) CopyParameter(from, to, parameter);
}

// A trigger matches none of the types here and is left alone, whereas `SetParameter` fires it.
void CopyParameter(const Animator& from, Animator& to, const AnimatorParameter& parameter) {
  const int hash = AnimatorHash(parameter.name);
  if (parameter.type == Kind::Float) to.SetFloat(hash, from.GetFloat(hash));
  if (parameter.type == Kind::Int) to.SetInteger(hash, from.GetInteger(hash));
  if (parameter.type == Kind::Bool) to.SetBool(hash, from.GetBool(hash));
}

void SetParameter(Animator& animator, const AnimatorParameter& parameter) {
  const int hash = AnimatorHash(parameter.name);
  if (parameter.type == Kind::Float) animator.SetFloat(hash, parameter.defaultFloat);
  if (parameter.type == Kind::Int) animator.SetInteger(hash, parameter.defaultInt);
  if (parameter.type == Kind::Bool) animator.SetBool(hash, parameter.defaultBool);
  if (parameter.type == Kind::Trigger) animator.SetTrigger(hash);
}

}  // namespace Ovanta::Util::GameUtils
