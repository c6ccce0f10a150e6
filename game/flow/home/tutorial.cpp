/*
 * Shows a tutorial the first time its page asks for one, and keeps its marks on the controls that
 * it explains. `TutoMgr` picks the tutorial by message type, and `ShowOnce` checks and sets the
 * stored key. The view then raises each target with a canvas of its own, follows it every frame,
 * and removes that canvas after closing.
 */
#include "game/flow/home/tutorial.h"

#include "engine/core/service.h"
#include "engine/reflect/type_builder.h"
#include "engine/system/settings.h"
#include "engine/ui/canvas.h"

namespace Ovanta::UI {
namespace {

constexpr int kFloatingOrder = 2;

template <class T>
void ShowOnce(std::string_view key, const TutoObjects& objects) {
  // Only the key's presence counts, not its value. It is stored as soon as opening has been
  // started, so a tutorial that is cut short does not come back.
  if (Settings::HasKey(key)) return;
  // The lambda holds its own copy of the list, since opening may go on after the caller's
  // temporary list is gone.
  OverlayGroup()->Open<T>([objects](T& tutorial) { tutorial.Init(objects); }).Forget();
  Settings::SetInt(key, 1);
}

}  // namespace

TutoMgr& TutoMgr::Instance() { return Service<TutoMgr>(); }

void TutoMgr::OnMsg(TutoMsgType type, const TutoObjects& objects) {
  if (type == TutoMsgType::Pool) OnTutoPool(objects);
  if (type == TutoMsgType::Home) OnTutoHome(objects);
}

void TutoMgr::OnTutoHome(const TutoObjects& objects) { ShowOnce<TutoHome>(TutoKey::Home, objects); }

void TutoMgr::OnTutoPool(const TutoObjects& objects) { ShowOnce<TutoPool>(TutoKey::Pool, objects); }

void TutoBase::FloatUp(SceneObject& object, int sortingOrder) {
  const Ref<Canvas> canvas = object.AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
}

void TutoBase::FloatDown(SceneObject& object) { DestroyImmediate(object.GetComponent<Canvas>()); }

void TutoBase::PointAt(const Ref<Transform>& target, const Ref<RectTransform>& mark) {
  // A missing target is recorded too: `OnLateUpdate` finds it empty and closes the tutorial.
  _pointers.push_back({target, mark});
  if (!target) return;
  mark->SetPosition(target->Position());
  FloatUp(target->GetSceneObject(), kFloatingOrder);
}

void TutoBase::OnLateUpdate() {
  for (const auto& [target, mark] : _pointers) {
    if (!target) {
      // Its page has closed, so there is nothing left to explain.
      Close(this).Forget();
    } else if (mark->Position() != target->Position()) {
      mark->SetPosition(target->Position());
    }
  }
}

void TutoBase::OnAfterClose() {
  for (const auto& [target, mark] : _pointers) {
    // A target that is gone has no canvas left to remove.
    if (target) FloatDown(target->GetSceneObject());
  }
}

void TutoHome::Describe(TypeBuilder<TutoHome>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("Tutorial_Home"))
      .Field("rootHelp", &TutoHome::rootHelp)
      .Field("rootMode", &TutoHome::rootMode);
}

void TutoHome::Init(const TutoObjects& objects) {
  // From the home page's {rootBtns, rootHelp}, 0 is marked by `rootMode` and 1 by `rootHelp`. A
  // shorter list makes `at` throw.
  PointAt(objects.at(0), rootMode);
  PointAt(objects.at(1), rootHelp);
}

void TutoPool::Describe(TypeBuilder<TutoPool>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("Tutorial_Pool"))
      .Field("root", &TutoPool::root);
}

}  // namespace Ovanta::UI
