#include "game/flow/hud/floating_text_layer.h"

#include "engine/reflect/type_builder.h"
#include "game/core/util/position_converter.h"
#include "toolkit/pool/asset_factory.h"

namespace Ovanta::UI {

using Views = ObjectPool::AssetFactory<FloatingTextView>;

void FloatingTextView::Describe(TypeBuilder<FloatingTextView>& type) {
  type.Base<Component>()
      .Attribute(AssetManagement::AssetPathAttribute("UI/Prefabs/Components/FloatingTextView"))
      .Field("text", &FloatingTextView::text)
      .Field("token", &FloatingTextView::token)
      .Field("genToken", &FloatingTextView::genToken);
}

void FloatingTextView::OnCollect() {
  SetContent("");
  SetPosition({});
}

void FloatingTextLayer::Describe(TypeBuilder<FloatingTextLayer>& type) {
  type.Base<Component>()
      .Field("container", &FloatingTextLayer::container)
      .Field("defaultTextColor", &FloatingTextLayer::defaultTextColor);
}

void FloatingTextLayer::Register(Provider provider, std::function<std::string()> nameGetter,
                                 std::function<Color()> colorGetter,
                                 std::function<bool()> tokenEnableGetter,
                                 std::function<int()> generationGetter) {
  const Ref<FloatingTextView> view = Views::Spawn();
  view->GetTransform().SetParent(container, false);
  _entries.push_back({std::move(provider), std::move(nameGetter), std::move(colorGetter),
                      std::move(tokenEnableGetter), std::move(generationGetter), view});
  UpdateEntry(_entries.back());
}

void FloatingTextLayer::UnRegister(const Provider& provider) {
  const auto entry = std::ranges::find(_entries, provider, &ActorNameEntry::worldPositionProvider);
  if (entry == _entries.end()) return;
  Views::Despawn(*entry->view);
  _entries.erase(entry);
}

void FloatingTextLayer::OnLateUpdate() {
  for (const ActorNameEntry& entry : _entries) UpdateEntry(entry);
}

void FloatingTextLayer::UpdateEntry(const ActorNameEntry& entry) const {
  FloatingTextView& view = *entry.view;
  view.SetContent(entry.nameGetter ? entry.nameGetter() : "");
  view.SetColor(entry.colorGetter ? entry.colorGetter() : defaultTextColor);
  view.SetEnableToken(entry.tokenEnableGetter && entry.tokenEnableGetter());
  const int generation = entry.generationGetter ? entry.generationGetter() : 0;
  view.genToken->SetVisible(generation != 0);
  if (generation != 0) view.SetGeneration(std::to_string(generation));

  // The area is measured each time, since the window may have been resized.
  const Vector2 unitsPerPixel = _area->GetRect().Size() / Vector2(Screen::Instance().Size());
  view.SetPosition(Util::PositionConverter::GetScreenPoint(*entry.worldPositionProvider) *
                   Vector3(unitsPerPixel, 1));
}

}  // namespace Ovanta::UI
