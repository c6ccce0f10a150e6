/*
 * Strews copies of one template over a sea layer and gives each a random sprite.
 * `InitializeShells` clears the earlier shells first, so it can be called again. It takes the
 * `SeaLayer` from its own object.
 */
#include "game/world/water/shells.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/water/scatter.h"
#include "game/world/water/sea_map.h"
#include "toolkit/extensions/core_ext.h"

namespace Ovanta::WaterEnvironment {

void MapShell::Describe(TypeBuilder<MapShell>& type) {
  type.Base<Component>()
      .Field("shellSprites", &MapShell::shellSprites)
      .Field("shellTemplate", &MapShell::shellTemplate)
      .Field("count", &MapShell::count)
      .Field("minScale", &MapShell::minScale)
      .Field("maxScale", &MapShell::maxScale)
      .Field("shrink", &MapShell::shrink);
}

void MapShell::InitializeShells() {
  DestroyAll(_shells);
  const Ref<SeaLayer> layer = GetComponent<SeaLayer>();
  for (int made = 0; made < count; ++made) {
    _shells.push_back(
        Scatter(*shellTemplate, GetTransform(), RandomPos(layer->Size()), minScale, maxScale));
    // The template itself needs a `Shell`, while the renderer is looked for among its children
    // too.
    _shells.back()->GetComponent<Shell>()->SetSprite(
        CoreExtensions::CoreExt::RandomPeek(shellSprites));
  }
}

// The rectangle is centred, so the margin comes off twice: 20 wide with a `shrink` of 2 leaves 16,
// or -8 to 8. It holds for the shell's position, not its outline.
Vector2 MapShell::RandomPos(Vector2 size) const { return RandomPointIn(size - 2 * shrink); }

void Shell::SetSprite(std::shared_ptr<Sprite> sprite) const {
  GetSceneObject().GetComponentInChildren<SpriteRenderer>()->SetSprite(std::move(sprite));
}

}  // namespace Ovanta::WaterEnvironment
