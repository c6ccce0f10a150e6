/// The editor's colours and patterns. A click picks an item, and a second one goes back to the
/// default. The item of the look that the body wears has its ring.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handler.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace Ovanta::EditMode {
class BiologyEditor;
}

namespace Ovanta::UI::BiologyEdit {

class PaletteItem : public Component {
 public:
  static void Describe(TypeBuilder<PaletteItem>& type);

  void OnClick();
  void SetSelectState(bool selected) { border->SetActive(selected); }

  /// Of its colour scheme or pattern.
  std::string id;
  Ref<Image> icon;
  Ref<SceneObject> border;
  Handler<PaletteItem&> onSelected;
};

class ColorPalletItem final : public PaletteItem {
 public:
  Color color1;
  Color color2;
};

class PatternItem final : public PaletteItem {};

class Palette : public Component {
 public:
  static void Describe(TypeBuilder<Palette>& type);

  /// Makes the items anew, as it does when it wakes.
  void Initialize();
  void OnItemSelect(PaletteItem& item);

 protected:
  /// Its icon is the picture in `iconFolder` that is named after its position, from 1.
  PaletteItem& AddItem(const std::string& id, const std::string& iconFolder);

 private:
  virtual void AddItems() = 0;
  /// Puts the item on the body that is being edited; null stands for the default.
  virtual void Apply(const PaletteItem* item) const = 0;
  /// The id of the look that the body wears now.
  virtual std::string InUse(const EditMode::BiologyEditor& editor) const = 0;

  void OnWake() final { Initialize(); }
  /// The body may have changed its look while the tab was away.
  void OnEnable() final { RingInUse(); }
  void RingInUse();

  Ref<SceneObject> itemTemplate;
  Ref<Transform> container;

  std::vector<Ref<PaletteItem>> _items;
  Ref<PaletteItem> _selected;
};

class ColorPanel final : public Palette {
 public:
  void OnColorSelect(ColorPalletItem& item) { OnItemSelect(item); }

 private:
  void AddItems() override;
  void Apply(const PaletteItem* item) const override;
  std::string InUse(const EditMode::BiologyEditor& editor) const override;
};

class PatternPanel final : public Palette {
 private:
  void AddItems() override;
  void Apply(const PaletteItem* item) const override;
  std::string InUse(const EditMode::BiologyEditor& editor) const override;
};

}  // namespace Ovanta::UI::BiologyEdit
