/// The base of the components that show something in the world.
#pragma once

#include <functional>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Engine {

/// Template fields: `material`, `sortingOrder`.
class Renderer : public Drawable {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// Possibly used by others too; the default material when none was given.
  const std::shared_ptr<Material>& SharedMaterial() const;
  /// Its own material: the first call replaces the shared one with a copy.
  const std::shared_ptr<Material>& GetMaterial();
  /// Takes `own` as its own material, without copying it.
  void SetMaterial(std::shared_ptr<Material> own);

  /// A box in the world around what it shows; nothing when it has nothing to show.
  virtual std::optional<Bounds> WorldBounds() const = 0;
  /// Whether it is enabled and within sight of an enabled camera.
  bool IsVisible() const;
  /// Calls `onChange` at the end of each frame in which `IsVisible` has changed, starting from
  /// false.
  [[nodiscard]] Disposable WatchVisibility(std::function<void(bool)> onChange);

  std::optional<DrawOrder> Place(const View& view) final;

  int sortingOrder = 0;

 protected:
  /// The texture that it draws flat triangles with, so that those who share one are kept together.
  virtual const Texture* BatchTexture() const { return nullptr; }

 private:
  std::shared_ptr<Material> material;
  bool _ownsMaterial = false;
};

}  // namespace Engine
