#include "game/body/editor/biology_editor.h"

#include "engine/reflect/type_builder.h"
#include "game/body/attach/attach_controller.h"
#include "game/core/config/client_config.h"
#include "game/core/game.h"
#include "game/core/numbers/narrow.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::EditMode {

using namespace Body;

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
  const Config::ConfigSize& size = (*Game::Config())[_gameMode]->gameConfig->size;
  const int gear = Config::Narrow(std::int64_t{_body->SizeGear()} + delta);
  // The limits are the server's, and may cross.
  _body->SetSizeGear(std::max(std::min(gear, size.maxSizeGear), size.minSizeGear));
  UpdateProperty();
}

void BiologyEditor::PlaceBody(Vector2 position) {
  _body->SetPosition({position, _body->Position().z});
  PlaceHandles();
}

void BiologyEditor::EnableScaleMode(bool enable) {
  // The flag comes first, since showing the handles selects one, which leads back here.
  if (std::exchange(_isScaleMode, enable) == enable) return;
  scaleHandles->SetActive(enable);
  if (enable) {
    PlaceHandles();
  } else {
    _body->BakeMesh();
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
