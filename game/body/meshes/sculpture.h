/// The mesh of a body or a part, put together from lathes. docs/creatures.md tells how.
#pragma once

#include "engine/render/mesh.h"
#include "game/body/meshes/lathe.h"

namespace Ovanta::Body {

/// Where one copy of a lathe goes, and which of the renderer's bones carry it.
struct LathePlace {
  static void Describe(TypeBuilder<LathePlace>& type);

  Vector3 position;
  Quaternion rotation;
  float scale = 1;
  std::vector<int> bones{0};  ///< One for each of the piece's joints.
};

struct SculpturePiece {
  static void Describe(TypeBuilder<SculpturePiece>& type);
  void OnAfterLoad() const;

  Lathe lathe;
  /// Rising places along the lathe where one bone alone moves it. Between two, both share.
  std::vector<float> joints{0};
  std::vector<LathePlace> places{1};
};

class Sculpture final : public Mesh {
 public:
  static void Describe(TypeBuilder<Sculpture>& type);

 private:
  MeshData Generate() const override;
  MeshData Assemble(const Swell& swell) const;

  std::vector<SculpturePiece> pieces;
  std::vector<Swell> swells;  ///< Each becomes a blend shape.
};

}  // namespace Ovanta::Body
