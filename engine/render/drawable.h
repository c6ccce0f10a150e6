/// What takes part in drawing: renderers and canvases.
#pragma once

#include <compare>
#include <optional>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;

/// Opaque things are drawn first, and hide whatever lies behind them. The rest follows by rising
/// sorting order, then from far to near, then by batch, then in the order of being enabled.
struct DrawOrder {
  bool opaque = false;
  int sortingOrder = 0;
  float distance = 0;
  /// Equal for things that can be drawn in one go.
  int batch = 0;
};

/// While enabled it is asked for its place in every pass: each camera's, then the overlay's. A
/// class that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
 public:
  static void Describe(TypeBuilder<Drawable>& type);

  /// Those that are enabled, in the order in which they were.
  static std::vector<Drawable*> All();

  /// Nothing when it does not show in that view.
  virtual std::optional<DrawOrder> Place(const View& view) = 0;
  /// Only after `Place` has given an order. Must not change the scene.
  virtual void Draw(Painter& painter) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t _ticket = 0;
};

}  // namespace Engine
