#include "game/body/editor/biology_editor.h"

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/attach/attach_control_helper.h"
#include "game/body/attach/attach_controller.h"
#include "game/body/shown_extent.h"
#include "game/body/skin/model_util.h"
#include "game/core/config/client_config.h"
#include "game/core/game.h"
#include "game/core/numbers/narrow.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::EditMode {

using namespace Body;

namespace {

/// How far, as a share of the room, a creature may reach beyond it while a part is dragged: less
/// than the margin between the room and the catalogue.
constexpr float kHeldOverreach = 0.03F;

}  // namespace

void BiologyEditor::Describe(TypeBuilder<BiologyEditor>& type) {
  type.Base<Component>()
      .Attribute(AssetManagement::AssetPathAttribute("Others/Prefabs/BiologyEditor"))
      .Field("scaleHandles", &BiologyEditor::scaleHandles);
}

void BiologyEditor::Init(const InitArg& arg) {
  _dnaPointProvider = arg.dnaPointProvider;
  _gameMode = arg.mode;
  _body = AssetManagement::Asset::Instantiate<BodyController>(BodyController::kEditorTemplate);
  _body->GetTransform().SetParent(GetTransform(), /*keepWorldPose=*/false);
  _body->Initialize(_gameMode, BodyType::BiologyEditor);
  if (arg.bodyMetadata) _body->RebuildBody(*arg.bodyMetadata, BodyType::BiologyEditor);

  scaleHandles->Init(_body);
  scaleHandles->SetActive(false);
  UpdateProperty();

  _disposables.Add(_body->onAttachesEdited.Subscribe({this, &BiologyEditor::UpdateProperty}));
  _disposables.Add(_body->onAttachesEdited.Subscribe({this, [this] { _isRefitting = true; }}));
  _disposables.Add(_body->onMeshChanged.Subscribe({this, [this] { _isRefitting = true; }}));
  _disposables.Add(_body->onPartInHand.Subscribe({this, &BiologyEditor::KeepWithin}));
  _disposables.Add(
      Selection::OnSelectItemChanged().Subscribe({this, &BiologyEditor::OnSelectionChanged}));
  IOC::WithSingleton(Game::Context(), Ref(this));
}

void BiologyEditor::UpdateProperty() {
  OnPropertyChanged(_propertyData.emplace(_gameMode, _body->CreateBodyMetaData()));
}

void BiologyEditor::CreateNewAttach(const std::string& attachType) {
  const auto part =
      AttachController::Create(InEditorAttachBuildContext(attachType, _body, _gameMode));
  EnableScaleMode(false);
  Selection::Select(part->Entry());
}

void BiologyEditor::AddSize(int delta) {
  if (delta == 0) return;
  const Config::ConfigSize size = (*Game::Config())[_gameMode]->gameConfig->size;
  const int gear = Config::Narrow(std::int64_t{_body->SizeGear()} + delta);
  // The limits are the server's, and may cross.
  _body->SetSizeGear(std::max(std::min(gear, size.maxSizeGear), size.minSizeGear));
  UpdateProperty();
}

void BiologyEditor::PlaceBody(Vector2 position, Vector2 room) {
  _roomCentre = position;
  FitBody(room);
  _body->SetPosition({position + _shift, _body->Position().z});
  _body->freeArea = FreeArea();
  PlaceHandles();
}

Rect BiologyEditor::FreeArea() const {
  const Camera& camera = *Camera::Main();
  const float z = _body->Position().z;
  const Vector2 low(camera.WorldToScreenPoint({_roomCentre - _room / 2.0F, z}));
  const Vector2 high(camera.WorldToScreenPoint({_roomCentre + _room / 2.0F, z}));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

void BiologyEditor::FitBody(Vector2 room) {
  // While the pointer is held, the creature may only shrink, so that a part in the player's hand
  // never reaches over the controls.
  const bool isHeld = Input::Instance().IsMouseHeld();
  if (!isHeld) {
    _isHeldOnTheBody.reset();
  } else if (!_isHeldOnTheBody) {
    // Where the press began: on the creature in its room, or on the controls around it.
    _isHeldOnTheBody = FreeArea().Contains(Input::Instance().MousePosition());
  }
  _isRefitting = _isRefitting || room != _room;
  _room = room;
  // Baking every skin costs more than a frame should, and the creature mostly holds still.
  if (std::vector<float> pose = ShownPose(); pose != _shownPose) {
    _shownPose = std::move(pose);
    _extent = ShownExtent(Shown(), _body->Position());
  }
  Transform& transform = GetTransform();
  const float scale = transform.LocalScale().x;
  const std::optional<Fit> fit = FitInto(_extent, room, 1 / scale);
  if (!fit) return;
  const bool isRefitting = !isHeld && std::exchange(_isRefitting, false);
  if (isRefitting || (!isHeld && fit->scale < 1)) {
    transform.SetLocalScale(Vector3(scale * fit->scale));
    _shift = fit->shift;
    return;
  }
  // While held, only once it reaches well over the room's edge, since a flapping fin would
  // otherwise shrink it at every stroke.
  const auto [low, high] = _extent;
  const Rect shown = Rect::FromCorners(_shift + low, _shift + high);
  const Vector2 overreach = room * kHeldOverreach;
  const Rect tolerated = Rect::FromCorners(-room / 2.0F - overreach, room / 2.0F + overreach);
  if (fit->scale >= 1 || tolerated.Encloses(shown)) return;
  // Once let go, it is fitted and centred afresh.
  _isRefitting = ShrinkAboutThePointer(fit->scale, Rect::FromCorners(-room / 2.0F, room / 2.0F)) ||
                 _isRefitting;
}

bool BiologyEditor::ShrinkAboutThePointer(float fitting, const Rect& room) {
  // Taken on the body, the place of the body that the pointer holds stays under it, so that the
  // part stays there: the creature shrinks toward it and never moves otherwise. It shrinks as
  // little as keeps it in the room, never below half of what its size alone asks; where the pointer
  // lies so near the edge that no such shrink keeps it in, it takes the one that leaves it reaching
  // out least. Toward a pointer past the room's edge it would move out over the controls, so there
  // it waits for the pointer to come back in, or to let go, when it is fitted afresh. A part
  // brought in from the catalogue holds no place on the body yet: the creature shrinks as much
  // about the nearest point of the room, and then moves as little as keeps it in.
  const Vector2 pointer =
      Vector2(ModelUtil::ScreenToWorldPoint(*Camera::Main(), _body->Position(),
                                            Input::Instance().MousePosition())) -
      _roomCentre;
  const bool isOnTheBody = _isHeldOnTheBody.value_or(false);
  if (isOnTheBody && !room.Contains(pointer)) return false;
  const Vector2 about = glm::clamp(pointer, room.Min(), room.Max());
  const auto [low, high] = _extent;
  // Shrunk by s, the creature reaches past each side of the room by reach * s - gap.
  struct Side {
    float reach;
    float gap;
  };
  // A side that the pointer lies on is left to the move that keeps the creature in.
  std::vector<Side> sides;
  const auto add = [&](Side side) {
    if (side.gap > 0) sides.push_back(side);
  };
  for (int axis = 0; axis < 2; ++axis) {
    add({_shift[axis] + high[axis] - about[axis], room.Max()[axis] - about[axis]});
    add({about[axis] - _shift[axis] - low[axis], about[axis] - room.Min()[axis]});
  }
  const auto overreach = [&](float shrink) {
    float most = 0;
    for (const Side& side : sides) most = std::max(most, side.reach * shrink - side.gap);
    return most;
  };
  // The reach is at its least at an end of the range, or where a side comes in or two sides cross.
  std::vector<float> candidates{fitting / 2, fitting};
  for (std::size_t i = 0; i < sides.size(); ++i) {
    if (sides[i].reach != 0) candidates.push_back(sides[i].gap / sides[i].reach);
    for (std::size_t j = i + 1; j < sides.size(); ++j) {
      if (sides[i].reach != sides[j].reach) {
        candidates.push_back((sides[i].gap - sides[j].gap) / (sides[i].reach - sides[j].reach));
      }
    }
  }
  const float tolerance = 1e-4F * std::max(room.width, room.height);
  float shrink = fitting;
  for (const float candidate : candidates) {
    if (!(candidate >= fitting / 2 && candidate <= fitting)) continue;
    const float reach = overreach(candidate);
    const float best = overreach(shrink);
    if (reach < best - tolerance || (reach <= best + tolerance && candidate > shrink)) {
      shrink = candidate;
    }
  }
  GetTransform().SetLocalScale(GetTransform().LocalScale() * shrink);
  _shift = about - (about - _shift) * shrink;
  if (!isOnTheBody) {
    const Rect shown = Rect::FromCorners(_shift + low * shrink, _shift + high * shrink);
    _shift += ClampInside(shown, room).Min() - shown.Min();
  }
  return true;
}

void BiologyEditor::KeepWithin(Transform& part) const {
  const Vector3 at = part.Position();
  const auto [low, high] =
      ShownExtent(part.GetSceneObject().GetComponentsInChildren<Renderer>(), Vector2(at));
  if (high.x < low.x) return;
  const Rect shown = Rect::FromCorners(Vector2(at) + low, Vector2(at) + high);
  const Rect room = Rect::FromCorners(_roomCentre - _room / 2.0F, _roomCentre + _room / 2.0F);
  part.SetPosition({Vector2(at) + ClampInside(shown, room).Min() - shown.Min(), at.z});
}

std::vector<Ref<Renderer>> BiologyEditor::Shown() const {
  std::vector<Ref<Renderer>> shown;
  std::vector<Ref<Transform>> inHand;
  for (const auto& part : _body->Attaches()) {
    if (part->Helper() && part->Helper()->IsInHand()) {
      inHand.push_back(part->Entry()->GetTransform());
    }
  }
  // A part in the player's hand is not yet the creature's.
  for (auto& renderer : _body->GetSceneObject().GetComponentsInChildren<Renderer>()) {
    const Transform& transform = renderer->GetTransform();
    if (std::ranges::none_of(inHand, [&](const Ref<Transform>& part) {
          return &transform == part.Get() || transform.IsChildOf(*part);
        })) {
      shown.push_back(std::move(renderer));
    }
  }
  return shown;
}

std::vector<float> BiologyEditor::ShownPose() const {
  const Vector3 centre = _body->Position();
  std::vector<float> pose;
  const auto add = [&](const Transform& transform) {
    Matrix4 matrix = transform.LocalToWorld();
    matrix[3] -= Vector4(centre, 0);
    pose.insert(pose.end(), &matrix[0][0], &matrix[0][0] + 16);
  };
  for (const auto& shown : Shown()) {
    if (!shown->IsActiveAndEnabled()) continue;
    add(shown->GetTransform());
    if (const auto skin = shown.As<SkinnedMeshRenderer>()) {
      for (const auto& bone : skin->Bones()) add(*bone);
      for (int shape = 0; shape < skin->BlendShapeCount(); ++shape) {
        pose.push_back(skin->GetBlendShapeWeight(shape));
      }
    }
    // Where one renderer ends, so that a part that comes or goes always tells.
    pose.push_back(std::numeric_limits<float>::max());
  }
  return pose;
}

void BiologyEditor::EnableScaleMode(bool enable) {
  // The flag comes first, since showing the handles selects one, which leads back here.
  if (std::exchange(_isScaleMode, enable) == enable) return;
  scaleHandles->SetActive(enable);
  if (enable) {
    PlaceHandles();
    scaleHandles->OnValueChanged();
  } else {
    // The bake only keeps the shape that was shown, drawn as large and where it was shown.
    const bool wasRefitting = _isRefitting;
    _body->BakeMesh();
    _isRefitting = wasRefitting;
  }
  _body->Freeze(enable);
}

void BiologyEditor::FinishEditBody(bool isConfirm) {
  _result = isConfirm ? EditChange::Changed(_body->CreateBodyMetaData()) : EditChange::NoChange();
  _isDone = true;
}

void BiologyEditor::OnDestroy() {
  _disposables.Dispose();
  if (Game::IsQuit()) return;
  if (_body) _body->freeArea.reset();
  if (_body) _body->SetDefault();
  IOC::Remove<BiologyEditor>(Game::Context());
}

void BiologyEditor::OnSelectionChanged() {
  const auto selected = Selection::CurrentSelected();
  EnableScaleMode(selected == _body || selected.As<BodyScaleHandle>());
}

void BiologyEditor::PlaceHandles() {
  constexpr Vector3 kInFront{0, 0, -5};
  scaleHandles->GetTransform().SetPosition(_body->Position() + kInFront);
}

}  // namespace Ovanta::EditMode
