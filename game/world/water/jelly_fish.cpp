/*
 * Fills a sea layer with jellyfish in groups around random centres. `InitializeJellyFish` first
 * destroys those of an earlier call, then lets `Scatter` place each copy and `JellyFish::Init`
 * tint it. It needs a `SeaLayer` on the same object, whose size bounds the centres.
 */
#include "game/world/water/jelly_fish.h"

#include "engine/core/random.h"
#include "engine/reflect/type_builder.h"
#include "game/world/water/scatter.h"
#include "game/world/water/sea_map.h"
#include "toolkit/extensions/core_ext.h"

namespace Ovanta::WaterEnvironment {
namespace {

using CoreExtensions::CoreExt::RandomPeek;

constexpr int kLargestGroup = 3;
constexpr float kGroupRadius = 2;

}  // namespace

void MapJellyFish::Describe(TypeBuilder<MapJellyFish>& type) {
  type.Base<Component>()
      .Field("jellyFishs", &MapJellyFish::jellyFishs)
      .Field("jellyColor", &MapJellyFish::jellyColor)
      .Field("minAlpha", &MapJellyFish::minAlpha)
      .Field("maxAlpha", &MapJellyFish::maxAlpha)
      .Field("minScale", &MapJellyFish::minScale)
      .Field("maxScale", &MapJellyFish::maxScale)
      .Field("groupCount", &MapJellyFish::groupCount);
}

void MapJellyFish::InitializeJellyFish() {
  DestroyAll(_jellys);
  const Ref<SeaLayer> layer = GetComponent<SeaLayer>();
  for (int group = 0; group < groupCount; ++group) {
    const Vector2 center = RandomPos(layer->Size());
    // The group's size is drawn once, as the loop starts, and then counted down.
    for (int left = Random::Range(1, kLargestGroup + 1); left > 0; --left) {
      // Only the centre is kept within the layer: with a width of 20, a centre at x = 9.5 can put
      // a jellyfish at up to 11.5.
      const Vector2 position = center + kGroupRadius * RandomPointInUnitCircle();
      _jellys.push_back(
          Scatter(*RandomPeek(jellyFishs), GetTransform(), position, minScale, maxScale));
      // The copied object itself has to carry a `JellyFish`; one on a child would not be found
      // here.
      _jellys.back()->GetComponent<JellyFish>()->Init(*this);
    }
  }
}

Vector2 MapJellyFish::RandomPos(Vector2 size) { return RandomPointIn(size); }

void JellyFish::Init(MapJellyFish& map) {
  mapJelly = map;
  // The drawn alpha takes the place of the one in the listed colour, so opacity is set by
  // `minAlpha` and `maxAlpha` alone.
  color = RandomPeek(map.jellyColor).WithAlpha(Random::Range(map.minAlpha, map.maxAlpha));
  skeletonAnim = GetSceneObject().GetComponentInChildren<SkeletonAnimation>();
  skeletonAnim->SetColor(color);
}

}  // namespace Ovanta::WaterEnvironment
