/// The contactors of parts that only follow: the skin, or the part whose mirror image they are.
#pragma once

#include "game/body/placement/attach_contactor.h"
#include "game/body/skin/virtual_vertex.h"

namespace Ovanta::Body {

class BodyController;

/// For play, where a body keeps its shape.
class StaticBodyContactor final : public IAttachContactor {
 public:
  StaticBodyContactor(VirtualVertex vertex, Vector3 scale)
      : _vertex(std::move(vertex)), _scale(scale) {}

  TransformInfo UpdateTransform() override;
  void Contact(const Ref<AttachEntry>&) override {}
  void Decontact() override {}

 private:
  VirtualVertex _vertex;
  Vector3 _scale;
};

/// Mirrors the original across the body's middle, which holds only while the body is straight.
class MirrorContactor : public IAttachContactor {
 public:
  MirrorContactor(Ref<Transform> originAttachTransform, Ref<BodyController> body)
      : origin(std::move(originAttachTransform)), body(std::move(body)) {}

  /// The image of a pose under half a turn about a line.
  static TransformInfo CalculateSideAttachMirrorTransform(const TransformInfo& origin,
                                                          Vector3 axisPoint, Vector3 axisDir);

  TransformInfo UpdateTransform() override;
  void Contact(const Ref<AttachEntry>& entry) override { part = entry; }
  void Decontact() override { part = nullptr; }

 protected:
  Ref<Transform> origin;
  Ref<BodyController> body;
  Ref<AttachEntry> part;
};

/// Mirrors the original once, and from then on follows the skin on its own side.
class StaticMirrorContactor final : public MirrorContactor {
 public:
  using MirrorContactor::MirrorContactor;

  TransformInfo UpdateTransform() override;
  void Decontact() override;
  /// The vertex under the copy, or else the one nearest to it.
  int FindBindVertex() const;

 private:
  VirtualVertex _vertex;
};

}  // namespace Ovanta::Body
