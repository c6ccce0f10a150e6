/// The base of what a canvas draws and the pointer can hit.
#pragma once

#include "engine/ui/ui_element.h"

namespace Engine {

class Material;
class Painter;

class Graphic : public UiElement {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  /// `shade` is its colour, tinted by what lies above it.
  virtual void Draw(Painter& painter, const Matrix4& toWorld, Color shade) = 0;

  Color color;
  /// Null for the default.
  std::shared_ptr<Material> material;
  /// Whether its rectangle takes the pointer, and so keeps it from everything behind.
  bool raycastTarget = true;
};

}  // namespace Engine
