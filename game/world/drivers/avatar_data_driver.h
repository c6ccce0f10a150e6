/// A driver ties one model of the game data to a view in the scene.
#pragma once

#include "game/core/util/providers.h"
#include "game/world/playground/play_ground_controller.h"

namespace Ovanta::GamePlay {

enum class LODLevel {
  None = 0,
  Default = 1,      ///< In view.
  ViewCulling = 2,  ///< Out of view, and without a view of its own.
};

namespace DataDriven {

/// It is linked once, and from then on updates in every frame until it is unlinked.
template <>
class AvatarDataDriver<void> : public Trackable,
                               public Util::IWorldPositionProvider,
                               public std::enable_shared_from_this<AvatarDataDriver<void>> {
 public:
  virtual int Id() const = 0;
  virtual void Link(const GameDataBuffer::Model& model);
  virtual void Unlink();
  virtual void OnFocus() {}
  /// Gives its view back.
  virtual void OnRecover() = 0;

  LODLevel LOD() const { return _lod; }
  void SetLOD(LODLevel level);
  LODLevel CalculateLOD(Vector3 position) const;

  void DisposeOnUnlink(Disposable handle) { _disposable.Add(std::move(handle)); }
  static CancellationSource GetCancellationTokenSource() { return {}; }

  /// Set before it is linked.
  Ref<PlayGroundController> playGroundController;
  /// It is finished, and waits for the playground to recycle it.
  bool waitRecover = false;

 protected:
  virtual void OnUpdate() { SetLOD(CalculateLOD(WorldPosition())); }
  virtual void OnLink() = 0;
  virtual void OnUnlink() = 0;
  virtual void OnLODLevelChange(LODLevel /*level*/) {}
  /// Its model has left the world without notice.
  virtual void OnModelDestroy() {}

  bool IsCulled() const { return _lod == LODLevel::ViewCulling; }

 private:
  LODLevel _lod = LODLevel::None;
  CompositeDisposable _disposable;
};

template <class TModel>
class AvatarDataDriver : public AvatarDataDriver<void> {
 public:
  int Id() const final { return Linked().id; }
  /// The model's, which a view may trail.
  Vector3 WorldPosition() const final { return Linked().position; }

  void Link(const GameDataBuffer::Model& model) final {
    _model = std::dynamic_pointer_cast<TModel>(model);
    AvatarDataDriver<void>::Link(model);
  }

  void Unlink() final {
    AvatarDataDriver<void>::Unlink();
    _model.reset();
  }

  /// Null unless it is linked.
  const std::shared_ptr<TModel>& Model() const { return _model; }

 protected:
  void OnUpdate() override {
    AvatarDataDriver<void>::OnUpdate();
    if (IsAlive(_model) || waitRecover) return;
    waitRecover = true;
    OnModelDestroy();
  }

  /// The model; throws when there is none.
  TModel& Linked() const {
    if (!_model) throw std::logic_error("The driver has no model");
    return *_model;
  }

 private:
  std::shared_ptr<TModel> _model;
};

}  // namespace DataDriven
}  // namespace Ovanta::GamePlay
