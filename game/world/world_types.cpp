/*
 * Registers the components of the playground, its food and its water in one call, so a new one
 * needs an entry in these lists.
 */
#include "game/world/world_types.h"

#include "game/world/playground/play_ground_controller.h"
#include "game/world/views/food_views.h"
#include "game/world/views/monster.h"
#include "game/world/water/bubbles.h"
#include "game/world/water/jelly_fish.h"
#include "game/world/water/shells.h"

namespace Ovanta::GamePlay {

void RegisterWorldTypes() {
  using namespace WaterEnvironment;
  RegisterTypes<PlayGroundController, CameraAimTarget, GrassView, MeatView, Monster>();
  RegisterTypes<SeaMap, SeaLayer, EnvLayer, SeaWall, SceneryCover>();
  // `JellyFish` and `Shell` describe no fields of their own, yet are registered like the rest.
  RegisterTypes<MapBubble, Bubble, MapJellyFish, JellyFish, MapShell, Shell>();
}

}  // namespace Ovanta::GamePlay
