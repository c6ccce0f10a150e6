/// One line of text that the player edits.
#pragma once

#include <functional>

#include "engine/input/input_event.h"
#include "engine/ui/widgets/selectable.h"

namespace Engine {

class Text;

/// A press on it gives it the keyboard; Enter, Escape or a press elsewhere takes that away. The
/// shortcuts select all of it, and copy, cut and paste through the clipboard.
class InputField : public Selectable {
 public:
  /// Given the content so far, the place in UTF-16 units and a character, returns the character to
  /// insert, or 0.
  using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;
  /// Given the content, the place in UTF-16 units and all that is to go in there at once, whether
  /// it may.
  using EntryValidator =
      std::function<bool(const std::string& text, int charIndex, const std::string& entered)>;

  static void Describe(TypeBuilder<InputField>& type);

  const std::string& GetText() const { return text; }
  /// Takes it as it is, and raises `onValueChanged` when that is a change.
  void SetText(std::string value);

  void Focus();
  void Unfocus();

  /// Everything that is typed, pasted or composed passes through it, a character at a time.
  Validator onValidateInput;
  /// Then what it let through, as a whole: a pasted or composed emoji is judged joined.
  EntryValidator onValidateEntry;
  Event<std::string> onValueChanged;
  /// Enter was pressed.
  Event<std::string> onSubmit;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void Arrange() override;

  void OnKey(Key key);
  /// Whatever is typed or pasted takes the place of the selection.
  void Insert(std::string_view entered);
  /// Replaces the UTF-16 units from `from` up to `to`, and puts the caret behind the new ones.
  void Replace(int from, int to, std::u16string_view units);
  /// Also ends the selection.
  void MoveCaret(int index);
  /// From the selection's start to its end; empty where there is none.
  std::pair<int, int> Selection() const;
  void CopySelection() const;
  int Length() const;
  /// The place one whole character, as a reader sees one, before (-1) or after (1) the caret.
  int BesideCaret(int direction) const;

  std::string text;
  /// Shows the text. It fills a masked parent, in which it slides to keep the caret in sight.
  Ref<Text> label;
  /// Shown while there is no text.
  Ref<Graphic> placeholder;
  /// A child of the label.
  Ref<Graphic> caret;
  /// Shown while it has the keyboard.
  Ref<Graphic> focusRing;
  /// A child of the label, stretched over what is selected.
  Ref<Graphic> selection;

  bool _focused = false;
  int _caretIndex = 0;
  /// Where the selection starts; at the caret while there is none.
  int _anchorIndex = 0;
  double _caretMovedAt = 0;
  std::string _composition;
  ScopedDisposable _textEntry;
};

}  // namespace Engine
