/*
 * Builds palettes of clickable looks from the data sets and puts the chosen look on the body being
 * edited. The base class makes the items, takes the clicks and places the ring, while each panel
 * says which items there are, how one is applied and which look is in use. The ring follows what
 * the body wears after a click, not the click itself.
 */
#include "game/flow/editor/palettes.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "game/body/editor/biology_editor.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/look_data_sets.h"
#include "game/core/game.h"
#include "toolkit/extensions/core_ext.h"
#include "toolkit/ioc/container_extensions.h"

namespace Ovanta::UI::BiologyEdit {

using Config::ColorDataSet;
using Config::PatternDataSet;
using EditMode::BiologyEditor;

void PaletteItem::Describe(TypeBuilder<PaletteItem>& type) {
  type.Base<Component>()
      .Field("icon", &PaletteItem::icon)
      .Field("border", &PaletteItem::border)
      .Handler("OnClick", &PaletteItem::OnClick);
}

void PaletteItem::OnClick() {
  Game::Audio()->PlayOnce("Sound/btn_click");
  onSelected(*this);
}

void Palette::Describe(TypeBuilder<Palette>& type) {
  type.Base<Component>()
      .Field("itemTemplate", &Palette::itemTemplate)
      .Field("container", &Palette::container);
}

void Palette::Initialize() {
  // AddItem numbers the icons by the length of this list, so a rebuild has to start from an empty
  // one.
  CoreExtensions::CoreExt::ClearEngineObjectList(_items);
  AddItems();
}

void Palette::OnItemSelect(PaletteItem& item) {
  // _selected is the item that wears the ring, so a click on it passes null and brings back the
  // default.
  Apply(_selected == &item ? nullptr : &item);
  // The default is on the palette too, so after a second click its item wears the ring.
  RingInUse();
}

void Palette::RingInUse() {
  // The old ring goes first, so a look that has no item here leaves the palette without one.
  if (_selected) _selected->SetSelectState(false);
  _selected = nullptr;
  // A palette can be enabled while there is no editor, and then there is no body to ask.
  if (!IOC::Exists<BiologyEditor>(Game::Context())) return;
  const std::string inUse = InUse(*Game::Make<BiologyEditor>());
  const auto found = std::ranges::find(_items, inUse, [](const auto& item) { return item->id; });
  if (found == _items.end()) return;
  _selected = *found;
  _selected->SetSelectState(true);
}

PaletteItem& Palette::AddItem(const std::string& id, const std::string& iconFolder) {
  const Ref<SceneObject> copy = Instantiate(*itemTemplate, container);
  copy->SetActive(true);
  copy->SetName(id);
  // The reference is to the component and not to its slot in the list, so it stays valid when the
  // list grows.
  PaletteItem& item = *_items.emplace_back(copy->GetComponent<PaletteItem>());
  item.id = id;
  // The new item is already counted, so the first one loads picture 1 and the third picture 3. The
  // pictures must therefore be numbered in the order of the data set.
  item.icon->sprite = Resources::Load<Sprite>(iconFolder + std::to_string(_items.size()));
  item.onSelected = {this, &Palette::OnItemSelect};
  item.SetSelectState(false);
  return item;
}

void ColorPanel::AddItems() {
  for (const Body::ColorScheme& scheme : Game::Make<ColorDataSet>()->colors) {
    // Throws std::bad_cast when the item made from the template is not a ColorPalletItem.
    auto& item = dynamic_cast<ColorPalletItem&>(AddItem(scheme.colorId, "UI/Textures/ColorIcon/"));
    item.color1 = scheme.from;
    item.color2 = scheme.to;
  }
}

void ColorPanel::Apply(const PaletteItem* item) const {
  const auto set = Game::Make<ColorDataSet>();
  Game::Make<BiologyEditor>()->ChangeColor(item != nullptr ? set->Find(item->id)
                                                           : set->defaultColor);
}

std::string ColorPanel::InUse(const BiologyEditor& editor) const {
  return editor.Body()->ColorableMaterial()->Color().colorId;
}

void PatternPanel::AddItems() {
  for (const Body::PatternScheme& scheme : Game::Make<PatternDataSet>()->patterns) {
    AddItem(scheme.id, "UI/Textures/PatternIcon/");
  }
}

void PatternPanel::Apply(const PaletteItem* item) const {
  const auto set = Game::Make<PatternDataSet>();
  Game::Make<BiologyEditor>()->ChangePattern(item != nullptr ? set->Find(item->id)
                                                             : set->defaultPattern);
}

std::string PatternPanel::InUse(const BiologyEditor& editor) const {
  return editor.Body()->ColorableMaterial()->Pattern().id;
}

}  // namespace Ovanta::UI::BiologyEdit
