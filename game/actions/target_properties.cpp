/*
 * Reads and writes visibility, opacity, colour and particle size of a scene object, whichever
 * component holds them. Lookups go through `Find`, which turns a null target into a null
 * component, so getters then return a default and setters do nothing. Opacity is sought in a fixed
 * order: canvas group, image, then renderer, where a sprite comes before a material that has a
 * main colour.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/actions/action_extension.h"

namespace VxActions::VxActionExtension {
namespace {

template <class T>
Ref<T> Find(const Subject& target) {
  return target ? target->GetComponent<T>() : nullptr;
}

bool HasColor(const Ref<Renderer>& renderer) {
  return renderer && renderer->SharedMaterial()->HasProperty(Material::kMainColor);
}

void SetRendererOpacity(const Subject& target, float alpha) {
  const Ref<Renderer> renderer = Find<Renderer>(target);
  if (const auto sprite = renderer.As<SpriteRenderer>()) {
    sprite->SetAlpha(alpha);
  } else if (HasColor(renderer)) {
    // Takes the present colour first, so that only its alpha changes.
    SetColor(target, GetColor(target).WithAlpha(alpha));
  }
}

}  // namespace

bool GetVisible(const Subject& target) {
  const Ref<Renderer> renderer = Find<Renderer>(target);
  return renderer && renderer->Enabled();
}

void SetVisible(const Subject& target, bool curVis) {
  if (const auto renderer = Find<Renderer>(target)) renderer->SetEnabled(curVis);
}

float GetOpacity(const Subject& target) {
  if (const auto group = Find<CanvasGroup>(target)) return group->alpha;
  if (const auto image = Find<Image>(target)) return image->color.a;
  const Ref<Renderer> renderer = Find<Renderer>(target);
  if (const auto sprite = renderer.As<SpriteRenderer>()) return sprite->Alpha();
  // The property is checked before the colour is read; with nothing to read from, the answer is 0,
  // the same as for fully transparent.
  return HasColor(renderer) ? GetColor(target).a : 0;
}

float GetOpacity(const Ref<Text>& curT) { return curT ? curT->color.a : 0; }

// A canvas group or an image ends the descent: its children are not visited. Below it in the
// order, the object's own renderer is set and the call repeats for each child, even if the object
// has no renderer itself.
void SetOpacity(const Subject& target, float curA) {
  if (const auto group = Find<CanvasGroup>(target)) {
    group->alpha = curA;
  } else if (const auto image = Find<Image>(target)) {
    image->color.a = curA;
  } else if (target) {
    SetRendererOpacity(target, curA);
    for (const Ref<Transform>& child : target->GetTransform().Children()) SetOpacity(child, curA);
  }
}

void SetTextOpacity(const Subject& obj, float curA) {
  if (const auto text = Find<Text>(obj)) text->color.a = curA;
}

void Hide(const Subject& target) {
  if (!target) return;
  // Covers the whole tree but only renderers; unlike `SetOpacity`, it leaves the alpha of canvas
  // groups and images alone.
  for (SceneObject* object : target->Tree()) SetRendererOpacity(*object, 0);
}

Color GetColor(const Subject& target) {
  const Ref<Renderer> renderer = Find<Renderer>(target);
  return renderer ? renderer->SharedMaterial()->GetColor() : kClear;
}

void SetColor(const Subject& target, Color curColor) {
  if (const auto renderer = Find<Renderer>(target)) renderer->GetMaterial()->SetColor(curColor);
}

// Searches depth first, and -1 means that none was found. The object's own system answers whatever
// its size, but a child's result counts only above 0: children with sizes 0 and 3 give 3.
float GetParticleStartSize(const Subject& target) {
  if (const auto system = Find<ParticleSystem>(target)) return system->StartSizeMultiplier();
  if (!target) return -1;
  for (const Ref<Transform>& child : target->GetTransform().Children()) {
    if (const float size = GetParticleStartSize(child); size > 0) return size;
  }
  return -1;
}

void SetParticleSize(const Subject& target, float size) {
  if (!target) return;
  for (const auto& system : target->GetComponentsInChildren<ParticleSystem>(true)) {
    system->SetStartSizeMultiplier(size);
  }
}

}  // namespace VxActions::VxActionExtension
