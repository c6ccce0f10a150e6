/// The editor's object in the scene: the body that is being designed, and what can be done to it.
#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "engine/render/renderer.h"
#include "game/body/body_controller.h"
#include "game/body/editor/body_scale_handle.h"
#include "game/body/editor/edit_change.h"
#include "game/world/properties/property_template.h"
#include "toolkit/tasks/complete_handler.h"

namespace Ovanta::EditMode {

struct BiologyEditorData {
  int dnaUsed = 0;
  int dnaCount = 0;
  std::optional<GamePlay::PropertyTemplate> propertyData;
  Body::Metadata::SharedBody bodyMetadata;
};

/// From `Init` on it is registered in the game's context. It does not check the budget: the panel
/// offers only what can be paid for.
class BiologyEditor final : public Component, public Tasks::ICompleteHandler<EditChange> {
 public:
  struct InitArg {
    GamePlay::GameMode mode{};
    std::shared_ptr<const IDnaPointProvider> dnaPointProvider;
    /// Null for a new design.
    Body::Metadata::SharedBody bodyMetadata;
  };

  static void Describe(TypeBuilder<BiologyEditor>& type);

  void Init(const InitArg& arg);

  GamePlay::GameMode GameMode() const { return _gameMode; }
  const Ref<Ovanta::Body::BodyController>& Body() const { return _body; }
  int DnaTotal() const { return _dnaPointProvider->TotalDna(); }
  const GamePlay::PropertyTemplate& PropertyData() const { return _propertyData.value(); }
  void UpdateProperty();

  /// The part starts out in the player's hand.
  void CreateNewAttach(const std::string& attachType);
  /// Changes the size gear within its limits. The body is not drawn any larger for it.
  void AddSize(int delta = 1);
  void SubSize() { AddSize(-1); }
  void ChangeColor(const Ovanta::Body::ColorScheme& scheme) { SetColor(*_body, scheme); }
  void ChangePattern(const Ovanta::Body::PatternScheme& scheme) { SetPattern(*_body, scheme); }
  /// Puts the body, with its handles, over that point of the world, and draws it small enough that
  /// it keeps within a room of that size around it. What it shows is centred there.
  void PlaceBody(Vector2 position, Vector2 room);
  /// Where on the screen that room lies.
  Rect FreeArea() const;

  /// In the scale mode the body holds still, and handles change its shape.
  bool IsScaleMode() const { return _isScaleMode; }
  void EnableScaleMode(bool enable);

  void FinishEditBody(bool isConfirm);
  bool IsDone() const override { return _isDone; }
  void SetIsDone(bool isDone) override { _isDone = isDone; }
  EditChange Result() const override { return _result; }

  Event<const GamePlay::PropertyTemplate&> OnPropertyChanged;

 private:
  void OnDestroy() override;
  void OnSelectionChanged();
  /// Moves a part in the player's hand as little as keeps all of it in the room.
  void KeepWithin(Transform& part) const;
  void PlaceHandles();
  /// The body and its parts, but not a part in the player's hand.
  std::vector<Ref<Renderer>> Shown() const;
  /// All that the extent depends on: where each shown mesh lies from the body's centre, how its
  /// bones bend it and how far its shapes swell it.
  std::vector<float> ShownPose() const;
  void FitBody(Vector2 room);
  /// While the pointer is held: at most `fitting` times as large, in `room`, from the room's
  /// centre. False when it is left as it is, with the pointer outside the room.
  bool ShrinkAboutThePointer(float fitting, const Rect& room);

  Ref<Ovanta::Body::BodyScaleHandleGroup> scaleHandles;

  Ref<Ovanta::Body::BodyController> _body;
  CompositeDisposable _disposables;
  std::shared_ptr<const IDnaPointProvider> _dnaPointProvider;
  std::optional<GamePlay::PropertyTemplate> _propertyData;
  GamePlay::GameMode _gameMode{};
  /// Since it last changed, the creature only grows smaller, so that a flapping fin does not make
  /// it pulse.
  bool _isRefitting = true;
  Vector2 _room;
  Vector2 _roomCentre;
  std::vector<float> _shownPose;
  std::pair<Vector2, Vector2> _extent;
  /// From the plate to the body's centre.
  Vector2 _shift;
  /// While the pointer is held, whether it was pressed within the room, on the creature.
  std::optional<bool> _isHeldOnTheBody;
  bool _isScaleMode = false;
  bool _isDone = false;
  EditChange _result;
};

}  // namespace Ovanta::EditMode
