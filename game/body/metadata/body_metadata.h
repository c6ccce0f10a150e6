/// The description of a creature's body, as it is stored and sent. The order of the fields is the
/// order of the members in its JSON text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/reflect/type.h"
#include "game/core/util/providers.h"
#include "game/prelude.h"

namespace Ovanta::Body::Metadata {

struct BoneInfoMetadata {
  static void Describe(TypeBuilder<BoneInfoMetadata>& type);

  std::string boneRefPath;  ///< Below the bone root, whose own name is no part of it.
  float boneWeight = 0;
  Matrix4 boneSpaceTransform{0};  ///< The part's pose in the bone's space when it was bound.
};

/// The point of the skin that carries a part.
struct VirtualVertexMetadata {
  static void Describe(TypeBuilder<VirtualVertexMetadata>& type);

  int vertexIndexRef = 0;
  std::vector<BoneInfoMetadata> boneInfoMetas;
  std::vector<float> blendShapeOffsets;  ///< The body's weights when the part was bound.
};

/// One part. A mirror copy is never listed: the flag on its original stands for it.
struct AttachMetadata : Util::IAttachTypeProvider {
  static void Describe(TypeBuilder<AttachMetadata>& type);

  std::string AttachType() const override { return attachType; }

  std::string attachType;
  int hash = 0;  ///< Its id within the body.
  bool isMirrorAttachExist = false;
  float bodyAngle = 0;  ///< Degrees from the body's up axis to the part's, about -z.
  Vector3 scale{0};
  VirtualVertexMetadata virtualVertexMeta;
};

class BodyMetadata {
 public:
  static void Describe(TypeBuilder<BodyMetadata>& type);

  /// Throws `JsonError`.
  static std::shared_ptr<BodyMetadata> FromJson(std::string_view json);
  std::string ToJson() const;
  std::string ToString() const;

  std::string name;  ///< Only a robot's body has one.
  std::string colorId;
  std::string patternId;
  int sizeGear = 0;
  std::vector<float> blendShapeWeights;  ///< Each from 0 to 100.
  std::vector<AttachMetadata> attacheMetas;
};

/// Once built, a description is shared and never changed.
using SharedBody = std::shared_ptr<const BodyMetadata>;

}  // namespace Ovanta::Body::Metadata
