/*
 * These tests hold the font library to the system fonts it finds, and to the lack of them. A
 * fixture with its own FontLibrary skips its tests when no fonts are installed. Its tests look
 * characters up in the font chain, render them and compare the pixels, then lay out text with
 * measured advances. The last test needs no installed font: it builds a library from a path that
 * leads nowhere and reads the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TextSamples.h"
#include "engine/platform/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FontMeasurer.h"

namespace engine::testing {
namespace {

// Only the size and the pixels are compared, which is enough to tell a drawn letter from the
// missing-glyph box.
bool SamePicture(const GlyphBitmap& a, const GlyphBitmap& b) {
    return a.width == b.width && a.height == b.height && a.argb == b.argb;
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so the tests below may take it
        // that a face exists.
        if (!fonts_.HasFonts()) {
            GTEST_SKIP() << "no system fonts (tools/setup installs fonts-dejavu-core and fonts-wqy-microhei)";
        }
    }
    FontLibrary fonts_;
};

TEST_F(FontTest, EveryScriptDrawsRealGlyphsNotTheMissingGlyphBox) {
    for (const char* line : kScripts) {
        SCOPED_TRACE(line);
        const std::string_view text(line);
        size_t offset = 0;
        while (offset < text.size()) {
            // Next moves offset past the character it returns, and that alone brings the loop to
            // its end, also when the character is skipped by the continue below.
            const char32_t c = Utf8::Next(text, offset);
            // A space has no picture, so RenderGlyph returns false for it and the ASSERT below
            // would stop the test.
            if (c == U' ' || c == U',') {
                continue;
            }
            EXPECT_TRUE(fonts_.Provides(c, false)) << "U+" << std::hex << static_cast<uint32_t>(c);
            EXPECT_TRUE(fonts_.Provides(c, true)) << "bold U+" << std::hex << static_cast<uint32_t>(c);
            const int face = fonts_.FaceFor(c, false);
            GlyphBitmap glyph;
            GlyphBitmap missing;
            ASSERT_TRUE(fonts_.RenderGlyph(c, face, 32, 0, glyph));
            // The box is drawn from the same face at the same size as the glyph, since another
            // font's box could differ and let a missing glyph pass.
            ASSERT_TRUE(fonts_.RenderGlyph(kNoSuchCharacter, face, 32, 0, missing));
            EXPECT_FALSE(SamePicture(glyph, missing)) << "U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
}

TEST_F(FontTest, EachCodePointGoesToTheFirstFontOfTheChainThatHasIt) {
    const int latin = fonts_.FaceFor(U'A', false);
    EXPECT_EQ(fonts_.FaceName(latin), "DejaVu Sans");
    EXPECT_EQ(fonts_.FaceFor(U'Я', false), latin);
    EXPECT_EQ(fonts_.FaceName(fonts_.FaceFor(U'中', false)), "WenQuanYi Micro Hei");
    EXPECT_EQ(fonts_.FaceName(fonts_.FaceFor(U'한', false)), "WenQuanYi Micro Hei");
    EXPECT_EQ(fonts_.FaceName(fonts_.FaceFor(U'A', true)), "DejaVu Sans Bold");
    EXPECT_EQ(fonts_.FaceFor(kNoSuchCharacter, false), latin) << "the first font's box, as a last resort";
    EXPECT_FALSE(fonts_.Provides(kNoSuchCharacter, false));
    GlyphBitmap space;
    EXPECT_FALSE(fonts_.RenderGlyph(U' ', latin, 32, 0, space)) << "nothing to draw";
}

TEST_F(FontTest, LayoutMeasuresWithTheFontsOwnAdvances) {
    // The measurer shares ownership of a second library; the fixture's own one only decides
    // whether the test is skipped.
    const FontMeasurer measurer(std::make_shared<FontLibrary>());
    const TextMeasurer estimate;
    // DejaVu Sans: "i" is narrow and "W" wide; the estimate gives both 0.55 em.
    EXPECT_LT(measurer.Width("iiii", 100.0f, false), 0.6f * measurer.Width("WWWW", 100.0f, false));
    EXPECT_NEAR(measurer.Width("中文", 100.0f, false), 200.0f, 2.0f) << "ideographs are one em";
    EXPECT_NEAR(measurer.Width("Hello", 50.0f, false) * 2.0f, measurer.Width("Hello", 100.0f, false), 1e-3f);
    EXPECT_GT(measurer.Width("Hello", 100.0f, true), measurer.Width("Hello", 100.0f, false));
    EXPECT_NE(measurer.LineHeight(100.0f), estimate.LineHeight(100.0f));
    // Narrow letters fit a box on one line that the estimate would break.
    const TextStyle style{.fontSize = 100.0f};
    // The box is one unit wider than the measured line. By the estimate the eight letters alone
    // take 8 x 55 = 440 units, so the same box makes it break at the space.
    const glm::vec2 box{measurer.Width("iiii iiii", 100.0f, false) + 1.0f, 0.0f};
    TextLayout layout;
    layout.Build("iiii iiii", style, box, measurer);
    EXPECT_EQ(layout.lines.size(), 1u);
    layout.Build("iiii iiii", style, box, estimate);
    EXPECT_EQ(layout.lines.size(), 2u);
}

TEST(FontLibraryWithoutFonts, MissingFontsAreLoggedAndTextFallsBackToBoxes) {
    LogCapture log;
    FontChain chain;
    chain.regular = {{"Nowhere Sans", "Latin text", {{"/nonexistent/fonts/Nowhere.ttf"}}}};
    auto fonts = std::make_shared<FontLibrary>(chain);
    EXPECT_FALSE(fonts->HasFonts());
    EXPECT_TRUE(log.Contains("Nowhere Sans not found"));
    EXPECT_TRUE(log.Contains("/nonexistent/fonts/Nowhere.ttf"));
    EXPECT_TRUE(log.Contains("drawn as boxes"));
    // With no face at all the result is -1, not an index, so a caller has to check for it before
    // using the face.
    EXPECT_EQ(fonts->FaceFor(U'A', false), -1);
    const FontMeasurer measurer(fonts);
    // Without fonts the measurer must give the same widths as the plain estimate.
    EXPECT_FLOAT_EQ(measurer.Width("Hello", 10.0f, false), TextMeasurer().Width("Hello", 10.0f, false));
}

}  // namespace
}  // namespace engine::testing
