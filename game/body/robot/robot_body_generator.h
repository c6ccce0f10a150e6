/// Turns a robot's compact structure into a full description, the same on every client, by placing
/// its parts on a hidden body.
#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.h"
#include "game/body/metadata/body_metadata.h"
#include "game/body/metadata/robot_body_structure.h"

namespace Engine {
class SeededRandom;
}

namespace Ovanta::Body {

class BodyController;

class RobotBodyGenerator final : public IDisposable {
 public:
  RobotBodyGenerator();
  ~RobotBodyGenerator() override;
  RobotBodyGenerator(const RobotBodyGenerator&) = delete;
  RobotBodyGenerator& operator=(const RobotBodyGenerator&) = delete;

  /// A side part that finds no place is tried at other angles, which changes `structure`.
  std::shared_ptr<Metadata::BodyMetadata> Generate(Metadata::RobotBodyStructure& structure);
  void Dispose() override;

  /// The hidden body can be hit only while `Generate` runs.
  std::optional<RaycastHit> FindAttachPositionHead() const { return FindEnd(kUp); }
  std::optional<RaycastHit> FindAttachPositionTail() const { return FindEnd(-kUp); }
  /// A positive angle turns from the head towards -x.
  std::optional<RaycastHit> FindAttachPositionAside(float angle) const;
  void SetCursor(const RaycastHit& hit) const;

 private:
  Metadata::AttachMetadata Place(Metadata::RobotBodyAttach& attach, int index,
                                 SeededRandom& random) const;
  std::optional<RaycastHit> FindEnd(Vector3 outward) const;
  std::optional<RaycastHit> FindEyePosition(double along) const;
  RaycastHit FindByAngle(Metadata::RobotBodyAttach& attach, int index, SeededRandom& random) const;
  RaycastHit NearestVertexTowards(float angle) const;

  Ref<BodyController> _body;
  Ref<Transform> _cursor;
};

}  // namespace Ovanta::Body
