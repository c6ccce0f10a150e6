/// A sprite or a plain rectangle on a canvas.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial)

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
  /// How much of it is shown, from 0 to 1. A sliced sprite is shortened, and keeps its ends.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;

 private:
  const Sprite* Shown() const { return (overrideSprite ? overrideSprite : sprite).get(); }
};

}  // namespace Engine
