/// A creature's body in the scene: built from a description, shaped, and written back to one.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/event.h"
#include "engine/math/shapes.h"
#include "game/body/actor_view.h"
#include "game/body/looks/colorable_material.h"
#include "game/body/metadata/body_metadata.h"
#include "game/core/util/animator_wrapper.h"
#include "game/world/records/game_mode.h"
#include "toolkit/ui/selection/selection.h"

namespace Engine {
class Mesh;
class MeshCollider;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Ovanta::Body {

struct VirtualVertex;

enum class BodyType { BiologyEditor = 1, GamePlayRuntime = 2 };

class BodyController final : public ActorViewComponent,
                             public Selection::ISelection,
                             public IColorableTextureProvider {
 public:
  static constexpr std::string_view kEditorTemplate = "Body/Prefabs/EditorBody";

  static void Describe(TypeBuilder<BodyController>& type);

  static Ref<BodyController> CreateGameRuntimeBody(GamePlay::GameMode mode);
  /// Once, after it is instantiated.
  void Initialize(GamePlay::GameMode mode, BodyType type);

  /// Adds to the parts that it has. Descriptions come from other players, so whatever does not fit
  /// this body is logged and left out.
  void RebuildBody(const Metadata::BodyMetadata& data, BodyType type);
  /// Only parts that can be edited are written.
  std::shared_ptr<Metadata::BodyMetadata> CreateBodyMetaData() const;
  /// Removes the parts, shape, colour, pattern and rotation. The size stays.
  void SetDefault();
  /// Destroys it.
  void Recovery() override;

  std::vector<float> BlendShapeWeights() const;
  /// Sets the first shapes, and logs the weights that it cannot use.
  void SetBlendShapeWeights(std::span<const float> weights);
  /// Gives the collider the skin's present shape.
  void BakeMesh();
  std::shared_ptr<Mesh> MeshCache() const;
  /// How far in the world a vertex has moved since the shapes had those weights.
  Vector3 GetBlendShapeVertexOffset(int vertexIndex, std::span<const float> baseWeight) const;
  Vector3 GetBlendShapeVertexOffset(const VirtualVertex& virtualVertex) const;

  Util::IAnimator& Animator() const;
  IBodyAnimationController& AnimationController() override { return _animationController; }
  void Freeze(bool enable);
  void SetAnimatorTrigger(std::string_view eventKey, bool forwardAttaches);
  void RandomSightDir();

  const AttachList& Attaches() const override { return attaches; }
  GamePlay::GameMode GameMode() const { return _gameMode; }
  int SizeGear() const { return _sizeGear; }
  void SetSizeGear(int gear) { _sizeGear = gear; }
  /// Of the actor that it shows in play.
  int ID() const { return _id; }
  void SetID(int id) { _id = id; }

  Ref<Body::ColorableMaterial> ColorableMaterial() const override { return _colorableMaterial; }
  /// Parts follow the body's colour, but not its pattern.
  void OnSetColor() override;
  void OnSetPattern() override {}
  void OnSelect() override {}
  void OnDeselect() override {}

  Ref<SkinnedMeshRenderer> meshRenderer;
  Ref<Transform> boneRoot;
  float baseScale = 0.2F;  ///< At size gear 0.

  /// Parts enter and leave it by themselves.
  AttachList attaches;
  Event<> onMeshChanged;
  Event<bool> onFreezeStateChanged;
  /// The player has added a part or taken one off; the editor then works out the properties anew.
  Event<> onAttachesEdited;
  /// In each frame in which a part follows the pointer off the body, once it is posed there; the
  /// editor keeps it in its room.
  Event<Transform&> onPartInHand;
  /// Where on the screen the editor keeps the body, which a part's price keeps to; none outside it.
  std::optional<Rect> freeArea;

 private:
  void TriggerAttaches(std::string_view eventKey) const;
  void RebuildAttach(const Metadata::AttachMetadata& metadata, BodyType type);
  float PlayScale() const;

  Ref<Body::ColorableMaterial> _colorableMaterial;
  Ref<MeshCollider> _collider;
  std::unique_ptr<Util::IAnimator> _animator;
  BodyAnimationController _animationController{*this};
  GamePlay::GameMode _gameMode{};
  int _sizeGear = 0;
  int _id = 0;
  Vector3 _sightDir;
};

}  // namespace Ovanta::Body
