/*
 * Brings food into the world from pools and takes it back. `FoodViewFactory::Spawn` picks the
 * pooled component by type, and the caller then drives it through `IFoodView` without knowing
 * which it got. `OnDead` only plays the effect whose name the constructor was given; the object
 * stays until `Recovery` returns it to its pool.
 */
#include "game/world/views/food_views.h"

#include <fmt/core.h>

#include "game/actions/action_extension.h"
#include "game/actions/interval/scale_actions.h"
#include "game/core/effects/particle_manager.h"
#include "game/core/game.h"
#include "toolkit/pool/asset_factory.h"

namespace Ovanta::GamePlay {
namespace {

using AssetManagement::AssetPathAttribute;

constexpr float kNewMeatScale = 0.1F;
constexpr float kMeatGrowthSeconds = 0.6F;

}  // namespace

void FoodView::OnSync(Vector3 pos, Vector3 dir) {
  GetTransform().SetLocalPosition(pos);
  // Turns the food so that its own up axis points along `dir`.
  SetRotation(FromToRotation(kUp, dir));
}

void FoodView::OnDead() { Game::Particle()->PlayAt(_deathEffect, Position()); }

void FoodView::Recovery() { ObjectPool::AssetFactory<>::DespawnComponent(*this); }

void GrassView::Describe(TypeBuilder<GrassView>& type) {
  type.Base<Component>().Attribute(AssetPathAttribute("Others/Prefabs/Grass"));
}

void MeatView::Describe(TypeBuilder<MeatView>& type) {
  type.Base<Component>().Attribute(AssetPathAttribute("Others/Prefabs/Meat"));
}

void MeatView::OnBorn(int id) {
  FoodView::OnBorn(id);
  // The small scale is set before the action starts, so that growth runs from 0.1 to 1 in 0.6
  // seconds, for a reused object too.
  SetScale(Vector3(kNewMeatScale));
  VxActions::VxActionExtension::RunAction(
      GetSceneObject(), std::make_shared<VxActions::VxScaleTo>(kMeatGrowthSeconds, 1.0F));
}

Ref<IFoodView> FoodViewFactory::Spawn(Config::FoodType type) {
  if (type == Config::FoodType::Grass) return ObjectPool::AssetFactory<GrassView>::Spawn();
  if (type == Config::FoodType::Meat) return ObjectPool::AssetFactory<MeatView>::Spawn();
  throw std::out_of_range(fmt::format("type: {}", static_cast<int>(type)));
}

}  // namespace Ovanta::GamePlay
