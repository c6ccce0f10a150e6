/*
 * Swaps a piece of food between a spawned view and the shared empty one as it enters and leaves
 * the view, and copies the model's place to it each frame. Being eaten ends that and hands the
 * driver over for recycling.
 */
#include "game/world/drivers/food_data_driver.h"

#include "game/world/views/empty_views.h"

namespace Ovanta::GamePlay::DataDriven {

void FoodDataDriver::OnRecover() {
  if (const Ref<IFoodView> old = std::exchange(view, nullptr)) old->Recovery();
}

void FoodDataDriver::OnUpdate() {
  AvatarDataDriver::OnUpdate();
  // Checked after the base update, which may just have changed the level or found the model
  // destroyed.
  if (IsCulled() || !IsAlive(Model()) || !view || _isAte) return;
  const FoodDataModel& model = Linked();
  view->SetPosition(model.position);
  // A zero direction has no rotation to derive, so the food stays upright.
  view->SetRotation(model.direction == Vector3(0) ? Quaternion()
                                                  : LookRotation(kForward, model.direction));
}

void FoodDataDriver::OnLink() {
  if (IsCulled()) {
    view = EmptyFoodViewReference::Instance();
  } else {
    view = FoodViewFactory::Spawn(Linked().foodType);
    // Only on linking: food that comes back into view is spawned without being born again.
    view->OnBorn(Id());
  }
  _ateSubscription = Linked().EventHandler()->OnAte.Subscribe({this, &FoodDataDriver::OnAte});
  _isAte = false;
}

void FoodDataDriver::OnLODLevelChange(LODLevel level) {
  const Ref<EmptyFoodViewReference> empty = EmptyFoodViewReference::Instance();
  if (level == LODLevel::ViewCulling && view != empty) {
    OnRecover();
    view = empty;
  } else if (level == LODLevel::Default && view == empty) {
    view = FoodViewFactory::Spawn(Linked().foodType);
  }
}

void FoodDataDriver::OnAte(const AvatarEvent::AteEvent&) {
  // Stops OnUpdate from moving the view while it breaks up.
  _isAte = true;
  if (view) view->OnAte();
  if (view) view->OnDead();
  waitRecover = true;
}

}  // namespace Ovanta::GamePlay::DataDriven
