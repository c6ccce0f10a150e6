/// Lets components write a text without knowing the class of the widget that shows it.
#pragma once

#include "engine/ui/text.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::UI::ComponentCompatible {

class IText {
 public:
  virtual ~IText() = default;

  virtual Ref<Graphic> GetGraphic() const = 0;
  virtual const std::string& GetText() const = 0;
  virtual void SetText(std::string text) = 0;
  virtual float FontSize() const = 0;
  virtual void SetFontSize(float size) = 0;
};

class TextBridgeBase : public Component, public IText {};

class UiTextBridge final : public TextBridgeBase {
 public:
  static void Describe(TypeBuilder<UiTextBridge>& type);

  Ref<Graphic> GetGraphic() const override { return target; }
  const std::string& GetText() const override { return target->text; }
  void SetText(std::string text) override { target->text = std::move(text); }
  float FontSize() const override { return static_cast<float>(target->fontSize); }
  void SetFontSize(float size) override { target->fontSize = static_cast<int>(size); }

  /// Takes the text of its own object, unless it has a target.
  void Reset();

  Ref<Text> target;
};

}  // namespace BrumelToolkit::UI::ComponentCompatible
