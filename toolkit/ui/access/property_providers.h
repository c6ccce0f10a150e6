/// What a component implements so that `UiExt` reaches its text, sprite, colour or opacity.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::UiExt {

class ITextProvider {
 public:
  virtual ~ITextProvider() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

class ISpriteProvider {
 public:
  virtual ~ISpriteProvider() = default;
  virtual std::shared_ptr<Sprite> GetSprite() const = 0;
  virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
};

class IColorProvider {
 public:
  virtual ~IColorProvider() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

class IOpacityProvider {
 public:
  virtual ~IOpacityProvider() = default;
  virtual float Opacity() const = 0;
  virtual void SetOpacity(float opacity) = 0;
};

}  // namespace BrumelToolkit::UiExt
