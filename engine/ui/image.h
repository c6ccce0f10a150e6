/// A sprite or a plain rectangle on a canvas.
#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

/// A sprite with a border is sliced: its corners keep their shape, and shrink evenly where the
/// rectangle has no room for them. Without a sprite the image is a rectangle of its colour.
class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);

  /// Gives the rectangle the size of the sprite, if there is one.
  void SetNativeSize();

  void Draw(Painter& painter, const Matrix4& toWorld, Color shade) override;

  std::shared_ptr<Sprite> sprite;
  /// Shown in place of `sprite` while it is set.
  std::shared_ptr<Sprite> overrideSprite;
  /// Keeps the sprite's proportions, in the middle of the rectangle.
  bool preserveAspect = false;
  /// Above 0, the size of a sliced sprite's corners.
  float radius = 0;
  /// How much of it is shown from the left, 0 to 1. A sliced sprite keeps both its ends.
  float fillAmount = 1;

 private:
  const Sprite* Shown() const { return (overrideSprite ? overrideSprite : sprite).get(); }
};

}  // namespace Engine
