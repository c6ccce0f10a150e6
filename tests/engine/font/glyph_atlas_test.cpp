/*
 * Draws glyphs into atlas pages on a small offscreen window and reads the textures back to see
 * what the device really holds. Slots give a page and an area on it, which Read cuts out and
 * Opaque counts.
 */
#include "engine/font/glyph_atlas.h"

#include <GLES3/gl3.h>

#include "engine/font/font.h"
#include "engine/platform/window.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"
#include "tests/support/window_test.h"

namespace Engine {
namespace {

class GlyphAtlasTest : public Testing::EngineTest {
 protected:
  // Textures need a graphics context, so a window is open before the test body runs.
  GlyphAtlasTest() { Open(); }

  void Open() {
    window.reset();
    window.emplace(WindowOptions{.size = Vector2Int(20, 20), .offscreen = true});
  }

  /// What the device holds of `page`, premultiplied, within `uv`.
  static Bitmap Read(const Texture& page, const Rect& uv) {
    // Texture coordinates times the page size may fall just beside a whole pixel, hence the
    // rounding.
    const Vector2Int min = glm::round(uv.Min() * page.Size());
    Bitmap pixels(Vector2Int(glm::round(uv.Max() * page.Size())) - min);
    pixels.Paste(Testing::ReadTexture(page, page.Size()), -min);
    return pixels;
  }

  static int Opaque(const Bitmap& pixels) {
    return static_cast<int>(
        std::ranges::count_if(pixels.Pixels(), [](Pixel pixel) { return pixel.a > 0; }));
  }

  std::optional<Window> window;
};

TEST_F(GlyphAtlasTest, AGlyphAddedAfterThePageWasDrawnShowsAndThePageKeepsNoCopy) {
  GlyphAtlas atlas;
  const GlyphAtlas::Slot first = atlas.Add(Bitmap({6, 6}, kWhite));
  // Binding puts the page to use before the second glyph comes, so that glyph has to reach a
  // texture already on the device.
  first.page->Bind();
  const GlyphAtlas::Slot second = atlas.Add(Bitmap({4, 8}, kWhite));
  ASSERT_EQ(second.page, first.page);

  // The areas are those of the bitmaps, 6 by 6 and 4 by 8.
  for (const auto& [slot, area] : {std::pair{first, 36}, {second, 32}}) {
    // The margin stays clear, so only the glyph itself shows.
    EXPECT_EQ(Opaque(Read(*slot.page, slot.uv)), area);
  }
  EXPECT_TRUE(first.page->Pixels().Pixels().empty());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlyphAtlasTest, AFontMakesItsGlyphsAgainForANewContext) {
  Font& font = *Font::Default();
  const auto shows = [&] {
    // Asked for anew on each call, as the earlier slot belongs to the context that Open replaces.
    const Font::Glyph& glyph = font.GetGlyph(U'A', 40);
    return glyph.slot.page != nullptr && Opaque(Read(*glyph.slot.page, glyph.slot.uv)) > 100;
  };
  EXPECT_TRUE(shows());
  Open();
  EXPECT_TRUE(shows());
}

}  // namespace
}  // namespace Engine
