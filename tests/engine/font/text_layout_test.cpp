/*
 * Lays out short texts and checks breaking, shrinking, cutting, alignment and ink. Expected sizes
 * are mostly taken from other layouts through WidthOf, so the tests do not depend on the exact
 * widths of the font.
 */
#include "engine/font/text_layout.h"

#include "engine/font/font.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class TextLayoutTest : public Testing::EngineTest {
 protected:
  // The default style and an empty box, so this is the width at the full font size of 40.
  static float WidthOf(std::string_view text) { return TextLayout(text, {}, {}).GetBounds().width; }
};

TEST_F(TextLayoutTest, LettersFallBackToTheNextFileAndThenToAQuestionMark) {
  Font& font = *Font::Default();
  EXPECT_NEAR(font.Advance(U'海'), 1, 0.01F);
  EXPECT_NEAR(font.GetGlyph(U'海', 20).rect.width, 1, 0.2F);
  EXPECT_FALSE(font.Has(U'\U0001F41F'));
  // No font file has this letter, so a question mark takes its place. Tags, in turn, are plain
  // text and as wide as their characters.
  EXPECT_EQ(WidthOf("\U0001F41F"), WidthOf("?"));
  EXPECT_NEAR(WidthOf("<b>a</b>"), WidthOf("<b>") + WidthOf("a") + WidthOf("</b>"), 0.01F);
}

TEST_F(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
  struct Case {
    std::string text;
    std::string room;
    // Counted in characters, not bytes.
    int secondLineStart;
  };
  // With room for "eat and br" the whole word moves down, so the second line starts at 8. A full
  // stop may not begin a line: in the fifth case it takes the letter before it along, and the
  // break falls at 3 instead of 4.
  for (const auto& [text, room, start] :
       {Case{"eat and breed", "eat and br", 8}, Case{"eat\nand", "eat and breed", 4},
        Case{"mmmmmm", "mmmm", 4}, Case{"海底世界很大", "海底世界", 4},
        Case{"海底世界。大", "海底世界", 3}, Case{"海底世界大。", "海底世界大", 3}}) {
    const TextLayout layout(text, {.alignment = Alignment::Left, .wrap = true},
                            {0, 0, WidthOf(room), 500});
    EXPECT_EQ(layout.LineCount(), 2) << text;
    EXPECT_EQ(layout.PenX(start), 0) << text;
  }
}

TEST_F(TextLayoutTest, ShrinksUntilItFitsButNotBelowItsMinimum) {
  const float width = WidthOf("SwiftMinnow");
  const auto fitted = [](float room) {
    return TextLayout("SwiftMinnow", {.minFontSize = 20, .wrap = true}, {0, 0, room, 200});
  };
  EXPECT_EQ(fitted(width).FontSize(), 40);
  // Three quarters of the width calls for at most 30, and shrinking comes before wrapping, so it
  // stays on one line. A quarter would call for 10, but the minimum of 20 holds.
  EXPECT_NEAR(fitted(width * 0.75F).FontSize(), 29.4F, 0.6F);
  EXPECT_EQ(fitted(width * 0.75F).LineCount(), 1);
  EXPECT_EQ(fitted(width * 0.25F).FontSize(), 20);
}

TEST_F(TextLayoutTest, ALineThatStillRunsOverIsCutAndEndsInAnEllipsis) {
  const TextStyle style{.minFontSize = 30, .alignment = Alignment::Left, .ellipsis = true};
  const auto cut = [&](std::string_view text, std::string_view room) {
    // At the minimum of 30 letters are three quarters as wide as at 40, so the box just holds the
    // text given as room.
    return TextLayout(text, style, {0, 0, WidthOf(room) * 0.75F, 60});
  };
  // Shrinking comes first, and only what then still runs over is cut.
  EXPECT_EQ(cut("WWWWWWWW", "WWWWWWWW").FontSize(), 30);
  // An index past the end gives the end of the line: the text that just fits is not cut.
  EXPECT_EQ(cut("WWWWWWWW", "WWWWWWWW").PenX(100), WidthOf("WWWWWWWW") * 0.75F);
  // The ellipsis needs room too, so one letter fewer is kept than would fit. In "Swift Minnow" the
  // space before it goes as well.
  for (const auto& [text, room, kept] : {std::tuple{"WWWWWWWWWWWWWWWW", "WWWWWWWW", "WWWWWWW"},
                                         std::tuple{"Swift Minnow", "Swift M", "Swift"},
                                         std::tuple{"鳞光深海巨鲸之王", "鳞光深海", "鳞光深"}}) {
    const TextLayout layout = cut(text, room);
    EXPECT_EQ(layout.LineCount(), 1) << text;
    EXPECT_LE(layout.GetBounds().width, WidthOf(room) * 0.75F + 0.01F) << text;
    const float keptWidth =
        TextLayout(std::string(kept) + "\u2026", {.fontSize = 30}, {}).GetBounds().width;
    EXPECT_NEAR(layout.GetBounds().width, keptWidth, 0.01F) << text;
  }
}

TEST_F(TextLayoutTest, DigitsAreOfOneWidthSoRanksLineUp) {
  const auto nameStart = [](std::string_view rank) {
    // Index 2 is the K, after the digit and the space.
    return TextLayout(std::string(rank) + " Kelp", {.alignment = Alignment::Left}, {}).PenX(2);
  };
  for (const std::string_view rank : {"1", "4", "7"}) {
    EXPECT_NEAR(nameStart(rank), nameStart("0"), 1e-3F) << rank;
  }
}

// What the letters draw, not the room their advances take: a full stop covers a speck low on its
// line, capitals most of its height, and spaces nothing at all.
TEST_F(TextLayoutTest, TheInkIsWhatTheGlyphsCover) {
  constexpr float kPixels = 40;
  const TextLayout stops("...", {}, {});
  const Rect dots = stops.InkBounds(kPixels);
  EXPECT_LT(dots.height, stops.GetBounds().height * 0.2F);
  // Heights grow upwards, so a smaller y is lower on the line.
  EXPECT_LT(dots.y, stops.GetBounds().Center().y);
  const TextLayout capitals("HW", {}, {});
  const Rect tall = capitals.InkBounds(kPixels);
  EXPECT_GT(tall.height, capitals.GetBounds().height * 0.5F);
  // The ink may differ by the blank sides of the letters, up to 6 at a size of 40.
  EXPECT_NEAR(tall.width, capitals.GetBounds().width, capitals.FontSize() * 0.15F);
  EXPECT_EQ(TextLayout("   ", {}, {}).InkBounds(kPixels).width, 0);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
  const Rect box{10, 20, 300, 200};
  const auto bounds = [&](Alignment alignment) {
    return TextLayout("Sea", {.alignment = alignment}, box).GetBounds();
  };
  EXPECT_EQ(bounds(Alignment::BottomLeft).Min(), box.Min());
  EXPECT_LT(glm::distance(bounds(Alignment::TopRight).Max(), box.Max()), 1e-3F);
}

}  // namespace
}  // namespace Engine
