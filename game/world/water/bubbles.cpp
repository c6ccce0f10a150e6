/*
 * Keeps a steady number of bubbles on the map, each of which lives for a random time.
 * `Bubble::OnUpdate` counts that time and calls `Hide`, whose finished fade calls
 * `MapBubble::Despawn`, which at once spawns and shows a successor. `_bubbles` lists every object
 * made, while `_pool` refers to those among them that are switched off.
 */
#include "game/world/water/bubbles.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/tween.h"
#include "game/world/water/scatter.h"

namespace Ovanta::WaterEnvironment {
namespace {

Tween Fade(SpriteRenderer& sprite, float alpha, float seconds) {
  return TweenProperty(sprite, &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha, alpha, seconds);
}

}  // namespace

void Bubble::Describe(TypeBuilder<Bubble>& type) {
  type.Base<Component>()
      .Field("sprite", &Bubble::sprite)
      .Field("minAliveDuration", &Bubble::minAliveDuration)
      .Field("maxAliveDuration", &Bubble::maxAliveDuration)
      .Field("fadeInDuration", &Bubble::fadeInDuration)
      .Field("fadeOutDuration", &Bubble::fadeOutDuration);
}

// Resets everything a former life left behind, as objects are reused. The sprite gets its full
// opacity here, so the first bubbles, for which `Show` is not called, are visible at once.
void Bubble::Init(MapBubble& map) {
  _isAlive = true;
  _mapBubble = map;
  _alpha = Random::Range(0.2F, 0.8F);
  GetTransform().SetLocalScale(Vector3(Random::Range(0.1F, 0.8F)));
  _duration = Random::Range(minAliveDuration, maxAliveDuration);
  sprite->SetAlpha(_alpha);
  _time = 0;
}

void Bubble::Show() {
  sprite->SetAlpha(0);
  // Fades towards the opacity that `Init` drew, so `Init` has to come first.
  Fade(*sprite, _alpha, fadeInDuration);
}

void Bubble::Hide() {
  // Stops the clock in `OnUpdate`, which would otherwise start a new fade in every frame of this
  // one.
  _isAlive = false;
  Fade(*sprite, 0, fadeOutDuration).OnComplete({this, [this] { _mapBubble->Despawn(*this); }});
}

void Bubble::OnUpdate() {
  if (!_isAlive) return;
  _time += Time::DeltaTime();
  // Time runs from `Init`, so fading in counts and fading out comes on top: with 5 seconds drawn
  // and a fade-out of 2, a bubble goes after about 7.
  if (_time > _duration) Hide();
}

void MapBubble::Describe(TypeBuilder<MapBubble>& type) {
  type.Base<Component>()
      .Field("bubbleTemplate", &MapBubble::bubbleTemplate)
      .Field("count", &MapBubble::count);
}

void MapBubble::InitializeBubble() {
  DestroyAll(_bubbles);
  // Its entries refer to objects just destroyed, which `Spawn` would otherwise hand out again.
  _pool.clear();
  for (int made = 0; made < count; ++made) Spawn();
}

Ref<Bubble> MapBubble::Spawn() {
  Ref<SceneObject> object;
  if (_pool.empty()) {
    object = _bubbles.emplace_back(Instantiate(*bubbleTemplate, GetTransform()));
  } else {
    object = _pool.back();
    _pool.pop_back();
    object->SetActive(true);
  }
  if (!_seaLayer) _seaLayer = GetSceneObject().GetComponentInParent<SeaLayer>();
  object->GetTransform().SetLocalPosition({RandomPointIn(_seaLayer->Map()->size), 0});
  const Ref<Bubble> bubble = object->GetComponent<Bubble>();
  bubble->Init(*this);
  return bubble;
}

void MapBubble::Despawn(Bubble& bubble) {
  // `Spawn` takes the last of the pool, which is this very object, so it returns at a new place
  // and no further one is made.
  _pool.emplace_back(bubble.GetSceneObject())->SetActive(false);
  Spawn()->Show();
}

}  // namespace Ovanta::WaterEnvironment
