/// Shows a piece of food while it is in view, and breaks it up when it is eaten.
#pragma once

#include "game/world/drivers/avatar_data_driver.h"
#include "game/world/views/food_views.h"

namespace Ovanta::GamePlay::DataDriven {

class FoodDataDriver final : public AvatarDataDriver<FoodDataModel> {
 public:
  void OnRecover() override;

  Ref<IFoodView> view;

 private:
  void OnUpdate() override;
  void OnLink() override;
  void OnUnlink() override { _ateSubscription.Dispose(); }
  void OnLODLevelChange(LODLevel level) override;
  void OnAte(const AvatarEvent::AteEvent& event);

  bool _isAte = false;
  ScopedDisposable _ateSubscription;
};

}  // namespace Ovanta::GamePlay::DataDriven
