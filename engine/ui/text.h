/// A text on a canvas.
#pragma once

#include "engine/font/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Which side of its rectangle follows the text.
enum class TextFit { None, Width, Height };
BOOST_DESCRIBE_ENUM(TextFit, None, Width, Height)

/// Unlike other graphics it lets the pointer through unless told otherwise.
class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& type);

  Text() { raycastTarget = false; }

  /// The text as it is now, in the rectangle's own space.
  const TextLayout& Layout();
  /// What its letters and their shadow cover as drawn, in the rectangle's own space, where one
  /// unit of it is that many pixels. It may reach past the rectangle.
  Rect InkBounds(float pixelsPerUnit);

  void Arrange() override;
  void Draw(Painter& painter, const Matrix4& toWorld, Color shade) override;

  std::string text;
  /// Null for the default.
  std::shared_ptr<Font> font;
  int fontSize = 40;
  /// Above 0, a text that does not fit shrinks, down to this size.
  int minFontSize = 0;
  Alignment alignment = Alignment::Center;
  bool wrap = true;
  /// One line that does not fit, even shrunk, ends in an ellipsis where it is cut.
  bool ellipsis = false;
  TextFit fit = TextFit::None;
  /// Above 0, a text that fits its width grows no wider, and `ellipsis` then cuts it there.
  float maxWidth = 0;
  /// Drawn just below the letters, to lift them off a busy background.
  Color shadow = kClear;

 private:
  TextLayout _layout;
};

}  // namespace Engine
