/// The markings on a creature's back.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/type.h"

namespace Engine {
class Texture;
}

namespace Ovanta::Body {

struct PatternScheme {
  static void Describe(Engine::TypeBuilder<PatternScheme>& type);

  bool operator==(const PatternScheme& other) const { return id == other.id; }

  std::string id;
  std::shared_ptr<Engine::Texture> patternTexture;
};

}  // namespace Ovanta::Body
