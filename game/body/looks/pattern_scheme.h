/// The markings on a creature's back.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/type.h"
#include "game/prelude.h"

namespace Engine {
class Texture;
}

namespace Ovanta::Body {

struct PatternScheme {
  static void Describe(TypeBuilder<PatternScheme>& type);

  // Schemes with the same id are equal even if their textures differ, so a change of texture alone
  // goes unnoticed here.
  bool operator==(const PatternScheme& other) const { return id == other.id; }

  std::string id;
  std::shared_ptr<Texture> patternTexture;
};

}  // namespace Ovanta::Body
