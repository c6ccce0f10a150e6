/*
 * Each `Begin` reads the starting state once and returns a writer, which sets the value for a
 * progress `t` between start and end. The writers that capture `this` read their end values from
 * the action, so the action must outlive them.
 */
#include "game/actions/scene/scene_actions.h"

#include "engine/core/log.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/actions/action_extension.h"

namespace VxActions {

TimedPtr VxRectChangeTo::Reverse() const {
  Log::Error("not support");
  return nullptr;
}

// The two member pointers choose the vector, so position and size share this one interpolation.
Writer VxRectChangeTo::Begin(SceneObject& target) const {
  const Ref<RectTransform> rect = target.GetComponent<RectTransform>();
  return [this, rect, start = (*rect.*_get)()](SceneObject&, float t) {
    (*rect.*_set)(start + (End - start) * t);
  };
}

TimedPtr VxCameraOSizeChangeTo::Reverse() const {
  return std::make_shared<VxCameraOSizeChangeTo>(Duration(), -SizeEnd, _camera);
}

Writer VxCameraOSizeChangeTo::Begin(SceneObject&) const {
  return [this, start = _camera->orthographicSize](SceneObject&, float t) {
    if (_camera) _camera->orthographicSize = start + (SizeEnd - start) * t;
  };
}

Writer VxScaleParticleTo::Begin(SceneObject& target) const {
  using namespace VxActionExtension;
  // The size is read once because the writer overwrites that same value; reading it again would
  // compound the scale. With size 2 and scales 1 to 3, `t` = 0.5 writes 4.
  return [this, size = GetParticleStartSize(target)](SceneObject& object, float t) {
    SetParticleSize(object, (StartScale + (EndScale - StartScale) * t) * size);
  };
}

Writer Detail::FadeFontTo(SceneObject& target, float toOpacity) {
  const Ref<Text> text = target.GetComponent<Text>();
  const Ref<TextMesh> mesh = target.GetComponent<TextMesh>();
  // With neither component this is 0, and the writer changes nothing.
  const float from = text ? text->color.a : mesh ? mesh->GetColor().a : 0;
  return [text, mesh, from, to = toOpacity](SceneObject&, float t) {
    const float alpha = from + (to - from) * t;
    if (text) {
      text->color.a = alpha;
    } else if (mesh) {
      mesh->SetColor(mesh->GetColor().WithAlpha(alpha));
    }
  };
}

}  // namespace VxActions
