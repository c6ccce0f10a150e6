/*
 * Describes a creature's body for storage and turns it into JSON and back. The descriptions nest:
 * a body lists its attachments, each of these holds a virtual vertex, and that in turn holds its
 * bone entries. `FromJson` and `ToJson` both go by these field lists, so a member that is not
 * listed is neither written nor read.
 */
#include "game/body/metadata/body_metadata.h"

#include <fmt/core.h>

#include "engine/reflect/records.h"
#include "engine/reflect/type_builder.h"

namespace Ovanta::Body::Metadata {

void BoneInfoMetadata::Describe(TypeBuilder<BoneInfoMetadata>& type) {
  type.Field("boneRefPath", &BoneInfoMetadata::boneRefPath)
      .Field("boneWeight", &BoneInfoMetadata::boneWeight)
      .Field("boneSpaceTransform", &BoneInfoMetadata::boneSpaceTransform);
}

void VirtualVertexMetadata::Describe(TypeBuilder<VirtualVertexMetadata>& type) {
  type.Field("vertexIndexRef", &VirtualVertexMetadata::vertexIndexRef)
      .Field("boneInfoMetas", &VirtualVertexMetadata::boneInfoMetas)
      .Field("blendShapeOffsets", &VirtualVertexMetadata::blendShapeOffsets);
}

// The strings are the keys in stored JSON, apart from the members' own names. Renaming a member is
// harmless as long as its key stays.
void AttachMetadata::Describe(TypeBuilder<AttachMetadata>& type) {
  type.Field("attachType", &AttachMetadata::attachType)
      .Field("hash", &AttachMetadata::hash)
      .Field("isMirrorAttachExist", &AttachMetadata::isMirrorAttachExist)
      .Field("bodyAngle", &AttachMetadata::bodyAngle)
      .Field("scale", &AttachMetadata::scale)
      .Field("virtualVertexMeta", &AttachMetadata::virtualVertexMeta);
}

void BodyMetadata::Describe(TypeBuilder<BodyMetadata>& type) {
  // "attacheMetas" is spelled this way in the stored data as well, so the key must keep its
  // spelling.
  type.Field("name", &BodyMetadata::name)
      .Field("colorId", &BodyMetadata::colorId)
      .Field("patternId", &BodyMetadata::patternId)
      .Field("sizeGear", &BodyMetadata::sizeGear)
      .Field("blendShapeWeights", &BodyMetadata::blendShapeWeights)
      .Field("attacheMetas", &BodyMetadata::attacheMetas);
}

std::shared_ptr<BodyMetadata> BodyMetadata::FromJson(std::string_view json) {
  // Each call parses into a new object, so two bodies read from the same text share nothing.
  return std::make_shared<BodyMetadata>(Engine::FromJson<BodyMetadata>(json));
}

std::string BodyMetadata::ToJson() const { return Engine::ToJson(*this); }

// A short summary for people to read: it gives the number of attachments instead of listing them,
// leaves out the name and the blend shape weights, and cannot be read back.
std::string BodyMetadata::ToString() const {
  return fmt::format("( colorId:{}, patternId:{}, sizeGear:{}, attachCount:{} )", colorId,
                     patternId, sizeGear, attacheMetas.size());
}

}  // namespace Ovanta::Body::Metadata
