/// The name labels that follow the creatures in view. A label shows only whole, inside the window
/// and clear of the panels, in every frame. Where they crowd, the label of the creature that the
/// camera follows stays whole and the others fade.
#pragma once

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/util/providers.h"
#include "toolkit/pool/pool_events.h"
#include "toolkit/ui/widgets/switchers.h"

namespace Ovanta::UI {

class FloatingTextView final : public Component, public ObjectPool::IPoolCollectEvent {
 public:
  static void Describe(TypeBuilder<FloatingTextView>& type);

  const std::string& Content() const { return text->text; }
  void SetContent(std::string content) { text->text = std::move(content); }
  Color GetColor() const { return text->color; }
  void SetColor(Color color) { text->color = color; }
  bool EnableToken() const { return token->Enabled(); }
  void SetEnableToken(bool enable) { token->SetEnabled(enable); }
  /// The key of the badge; empty while it shows none of its options.
  std::string Generation() const { return genToken->Current() ? genToken->Current()->key : ""; }
  void SetGeneration(std::string_view key) { genToken->SetImage(key); }
  void SetPosition(Vector3 position) { GetTransform().SetLocalPosition(position); }
  /// The followed creature's label shows the whole name; the others are cut to the creature's
  /// width.
  void SetWhole(bool whole);
  /// Where its name lies on the screen, its badge and the followed mark included.
  Rect ScreenRect() const;
  /// Its opacity eases toward this.
  void FadeTo(float alpha);
  /// Out of sight at once.
  void Hide();
  float Alpha() const { return group->alpha; }

  void OnCollect() override;

  Ref<Text> text;
  Ref<CanvasGroup> group;
  /// Marks the creature that the camera follows.
  Ref<Image> token;
  Ref<BrumelToolkit::UI::Components::ImageSwitcher> genToken;

 private:
  /// The template's, which `SetWhole` lifts.
  std::optional<float> _cutWidth;
  /// Until it has first been placed, hidden.
  bool _isNew = true;
};

class FloatingTextLayer final : public Component {
 public:
  using Provider = Ref<const Util::IWorldPositionProvider>;

  static void Describe(TypeBuilder<FloatingTextLayer>& type);

  /// `area` covers the screen.
  void Init(Ref<RectTransform> area) { _area = std::move(area); }

  /// Adds a label, which asks the getters in every frame. Any of them may be empty. Generation 0
  /// has no badge.
  void Register(Provider provider, std::function<std::string()> nameGetter,
                std::function<Color()> colorGetter = {},
                std::function<bool()> tokenEnableGetter = {},
                std::function<int()> generationGetter = {});
  /// Removes the provider's first label, if it has one.
  void UnRegister(const Provider& provider);

 private:
  struct ActorNameEntry {
    Provider worldPositionProvider;
    std::function<std::string()> nameGetter;
    std::function<Color()> colorGetter;
    std::function<bool()> tokenEnableGetter;
    std::function<int()> generationGetter;
    Ref<FloatingTextView> view;
  };

  /// Late, after the camera has moved.
  void OnLateUpdate() override;
  void UpdateEntry(const ActorNameEntry& entry) const;
  void GiveWay();

  /// Its origin is the screen's lower left corner.
  Ref<Transform> container;
  /// The panels above the sea, which no label shows through.
  std::vector<Ref<RectTransform>> covers;
  Color defaultTextColor = kWhite;

  Ref<RectTransform> _area;
  std::vector<ActorNameEntry> _entries;
};

}  // namespace Ovanta::UI
