/// The pooled objects that show grass and meat.
#pragma once

#include <string_view>

#include "engine/scene/transform.h"
#include "game/core/numbers/game_config.h"
#include "game/world/avatar_view.h"

namespace Ovanta::GamePlay {

/// A `Ref` to one tells whether it has been destroyed.
class IFoodView : public IAvatarView {
 public:
  virtual int ID() const = 0;
  virtual Config::FoodType Type() const = 0;
  /// It has just appeared in the world, as opposed to coming into view.
  virtual void OnBorn(int id) = 0;
  virtual void OnSync(Vector3 pos, Vector3 dir) = 0;
  virtual void OnAte() = 0;
  /// Shows it breaking up.
  virtual void OnDead() = 0;
  virtual void Recovery() = 0;
};

class FoodView : public AvatarViewComponent<IFoodView> {
 public:
  int ID() const final { return _id; }
  Config::FoodType Type() const final { return _type; }
  void OnBorn(int id) override { _id = id; }
  void OnSync(Vector3 pos, Vector3 dir) final;
  void OnAte() final {}
  void OnDead() final;
  void Recovery() final;

 protected:
  FoodView(Config::FoodType type, std::string_view deathEffect)
      : _type(type), _deathEffect(deathEffect) {}

 private:
  Config::FoodType _type;
  std::string_view _deathEffect;
  int _id = 0;
};

class GrassView final : public FoodView {
 public:
  static void Describe(TypeBuilder<GrassView>& type);

  GrassView() : FoodView(Config::FoodType::Grass, "grass_des") {}
};

class MeatView final : public FoodView {
 public:
  static void Describe(TypeBuilder<MeatView>& type);

  MeatView() : FoodView(Config::FoodType::Meat, "meat_des") {}

  /// It grows from a tenth of its size.
  void OnBorn(int id) override;
};

namespace FoodViewFactory {
/// Throws `std::out_of_range` for what is neither grass nor meat.
Ref<IFoodView> Spawn(Config::FoodType type);
}  // namespace FoodViewFactory

}  // namespace Ovanta::GamePlay
