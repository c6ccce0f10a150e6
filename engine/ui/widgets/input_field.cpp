/*
 * Edits one line of text that is held as UTF-8, while the caret and the anchor count UTF-16 units,
 * so the methods convert on the way in and out. OnUpdate takes the frame's events in order and
 * hands entered text to Insert and keys to OnKey; both edit through Replace, which moves the caret
 * and then raises onValueChanged. Arrange reads the resulting state and places the label, the
 * selection and the caret. Input counts only between Focus and Unfocus, which open and close the
 * text entry.
 */
#include "engine/ui/widgets/input_field.h"

#include <unicode/utf16.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/system_input.h"
#include "engine/reflect/type_builder.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// One whole blink: the caret shows for the first 0.53 seconds and is hidden for the other 0.53.
constexpr double kBlinkSeconds = 1.06;

// Insert drops what this matches, which keeps tabs and line breaks out of the single line.
bool IsControl(char32_t character) { return character < U' ' || character == 0x7F; }

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Base<Selectable>()
      .Field("text", &InputField::text)
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("focusRing", &InputField::focusRing)
      .Field("selection", &InputField::selection)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onSubmit", &InputField::onSubmit);
}

void InputField::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  // Length measures the new text, so this has to follow the assignment; the old index could lie
  // past the end of a shorter text.
  MoveCaret(Length());
  onValueChanged(text);
}

void InputField::Focus() {
  // A refusal is silent, which is why OnPointerDown looks at `_focused` afterwards.
  if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
  _focused = true;
  MoveCaret(Length());
  _textEntry = BeginTextEntry(ScreenRectOf(GetRectTransform()));
}

void InputField::Unfocus() {
  _focused = false;
  // An unfinished composition is dropped here, not inserted.
  _composition.clear();
  _textEntry.Dispose();
}

void InputField::OnUpdate() {
  const Input& input = Input::Instance();
  // Acted on only after the loop, so that what was typed in the same frame still goes in.
  const bool isPressedElsewhere = input.MouseWentDown() && !IsPressed();
  for (const InputEvent& event : input.Events()) {
    // Asked again for each event, since Enter, Escape or a listener may end the focus midway; the
    // rest of the frame's events are then ignored.
    if (!_focused) return;
    if (const auto* entered = std::get_if<TextEntered>(&event)) {
      // Entered text takes the place of the composition, which would otherwise stay in the label
      // and keep the keys from OnKey.
      _composition.clear();
      Insert(entered->text);
    } else if (const auto* composed = std::get_if<TextComposed>(&event)) {
      _composition = composed->text;
    } else if (const auto* change = std::get_if<KeyChanged>(&event)) {
      // While an input method is at work the keys are its own.
      if (change->down && _composition.empty()) OnKey(change->key);
    }
  }
  if (_focused && (isPressedElsewhere || !IsInteractable())) Unfocus();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  Focus();
  // During a composition the label also shows the composed text, so places in its layout do not
  // match those in `text`.
  if (!_focused || !label || !_composition.empty()) return;
  const float x = ScreenToLocalPoint(label->GetRectTransform(), event.position).x;
  const TextLayout& layout = label->Layout();
  const int length = Length();
  // BesideCaret measures from the caret, so the caret itself walks from the start, past each
  // character whose middle lies left of the press. Between pens at 10 and 20 the middle is 15: a
  // press at 16 ends up behind that character, one at 14 before it.
  MoveCaret(0);
  while (_caretIndex < length && layout.PenX(_caretIndex) + layout.PenX(BesideCaret(1)) < 2 * x) {
    MoveCaret(BesideCaret(1));
  }
}

void InputField::Arrange() {
  if (placeholder) placeholder->SetEnabled(text.empty() && _composition.empty());
  if (focusRing) focusRing->SetEnabled(_focused);
  if (!label) return;

  // Shown at the caret only; it is no part of `text` until it is entered.
  const std::u16string composed = ToUtf16(_composition);
  label->text = ToUtf8(ToUtf16(text).insert(static_cast<std::size_t>(_caretIndex), composed));
  RectTransform& rect = label->GetRectTransform();
  const Rect box = rect.GetRect();
  const TextLayout& layout = label->Layout();
  const float caretX = layout.PenX(_caretIndex + static_cast<int>(composed.size()));

  // No further than it takes to show the end of the text, and always far enough to show the caret.
  const float overflow = std::max(layout.PenX(std::numeric_limits<int>::max()) - box.Max().x, 0.0F);
  // Keeps the present slide as far as it can. With a box from 0 to 100, a text that ends at 150
  // and the caret at 130, a slide of 0 becomes -30, which puts the caret on the right edge.
  // Without focus the text returns to its start.
  float slide = std::min(std::max(rect.AnchoredPosition().x, -overflow), 0.0F);
  slide = _focused ? std::min(std::max(slide, box.x - caretX), box.Max().x - caretX) : 0;
  rect.SetAnchoredPosition({slide, rect.AnchoredPosition().y});

  if (selection) {
    const auto [from, to] = Selection();
    selection->SetEnabled(_focused && from < to);
    const float left = layout.PenX(from);
    const float right = layout.PenX(to);
    RectTransform& area = selection->GetRectTransform();
    area.SetSize({right - left, area.GetRect().height});
    area.GetTransform().SetLocalPosition({(left + right) / 2, box.Center().y, 0});
  }

  if (!caret) return;
  // Counted from the last move, so a caret that has just moved is visible at once.
  const double blink = std::fmod(Time::Seconds() - _caretMovedAt, kBlinkSeconds);
  caret->SetEnabled(_focused && blink < kBlinkSeconds / 2);
  caret->GetTransform().SetLocalPosition({caretX, box.Center().y, 0});
}

void InputField::OnKey(Key key) {
  const auto [from, to] = Selection();
  const bool isSelecting = from < to;
  switch (key) {
    case Key::Left:
      // With a selection, an arrow only goes to the edge on its side and ends the selection.
      return MoveCaret(isSelecting ? from : BesideCaret(-1));
    case Key::Right:
      return MoveCaret(isSelecting ? to : BesideCaret(1));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(Length());
    case Key::Backspace:
      return isSelecting ? Replace(from, to, {}) : Replace(BesideCaret(-1), _caretIndex, {});
    case Key::Delete:
      return isSelecting ? Replace(from, to, {}) : Replace(_caretIndex, BesideCaret(1), {});
    case Key::SelectAll:
      // Set directly, because MoveCaret would put both on the same place and leave nothing
      // selected.
      _anchorIndex = 0;
      _caretIndex = Length();
      return;
    case Key::Copy:
      return CopySelection();
    case Key::Cut:
      CopySelection();
      // Without a selection the range is empty, and neither the clipboard nor the text changes.
      return Replace(from, to, {});
    case Key::Paste:
      return Insert(ClipboardText());
    case Key::Enter:
      // Comes before the event, so that a listener can give the focus back and have it last.
      Unfocus();
      return onSubmit(text);
    case Key::Escape:
      return Unfocus();
    default:
      break;
  }
}

void InputField::Insert(std::string_view entered) {
  const std::u16string units = ToUtf16(entered);
  if (units.empty()) return;
  const auto [from, to] = Selection();
  // The selection goes first, with an onValueChanged of its own, so the validators judge the text
  // without it.
  Replace(from, to, {});
  std::u16string accepted;
  for (std::size_t at = 0; at < units.size();) {
    // The validator sees a whole character, so the two halves of a pair go in together or not at
    // all; and the text with what it let through so far.
    char32_t character = 0;
    // U16_NEXT moves `at` on by one unit or two, which is why the loop has no step.
    U16_NEXT(units.data(), at, units.size(), character);
    if (IsControl(character)) continue;
    if (onValidateInput) {
      const std::u16string sofar =
          ToUtf16(text).insert(static_cast<std::size_t>(_caretIndex), accepted);
      // With the caret at 3 and an accepted pair of two units, the next character is judged at 5.
      character = onValidateInput(ToUtf8(sofar), _caretIndex + static_cast<int>(accepted.size()),
                                  character);
    }
    if (character != 0) accepted += ToUtf16(character);
  }
  if (accepted.empty()) return;
  if (onValidateEntry && !onValidateEntry(text, _caretIndex, ToUtf8(accepted))) return;
  Replace(_caretIndex, _caretIndex, accepted);
}

// Needs `from` <= `to` within the text, since a negative difference would become a huge count.
// Replacing 1 to 3 of "abcd" by "x" gives "axd" with the caret at 2.
void InputField::Replace(int from, int to, std::u16string_view units) {
  if (from == to && units.empty()) return;
  text = ToUtf8(ToUtf16(text).replace(static_cast<std::size_t>(from),
                                      static_cast<std::size_t>(to - from), units));
  MoveCaret(from + static_cast<int>(units.size()));
  // Raised last, so that listeners find the text and the caret already in step.
  onValueChanged(text);
}

// The index is not checked: callers pass a place inside the text.
void InputField::MoveCaret(int index) {
  _caretIndex = index;
  _anchorIndex = index;
  _caretMovedAt = Time::Seconds();
}

// The caret may lie before the anchor: 7 and 3 come out as 3 and 7.
std::pair<int, int> InputField::Selection() const { return std::minmax(_anchorIndex, _caretIndex); }

void InputField::CopySelection() const {
  const auto [from, to] = Selection();
  if (from == to) return;
  SetClipboardText(ToUtf8(
      ToUtf16(text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from))));
}

int InputField::Length() const { return static_cast<int>(ToUtf16(text).size()); }

int InputField::BesideCaret(int direction) const {
  const std::u16string units = ToUtf16(text);
  return direction < 0 ? CharacterBefore(units, _caretIndex) : CharacterAfter(units, _caretIndex);
}

}  // namespace Engine
