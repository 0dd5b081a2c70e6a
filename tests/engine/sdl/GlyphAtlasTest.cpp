/*
 * These tests fill a glyph atlas kept in memory and watch how it allocates, grows and starts over.
 * Get places glyphs, Binding exposes the pixels they were drawn into, and a callback counts the
 * changes announced by the atlas. The tests run from an empty atlas through two doublings to the
 * largest height, where a log line tells that it was full.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GlyphAtlas.h"

namespace engine::testing {
namespace {

// The atlas our own rasteriser reads, in memory: no renderer is needed.
class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts_.HasFonts()) {
            GTEST_SKIP() << "no system fonts (tools/setup installs fonts-dejavu-core and fonts-wqy-microhei)";
        }
        atlas_.SetBeforeChange([this] { ++changes_; });
    }

    // The pixels are fetched from the binding on each call and copied out, so a picture taken
    // before the atlas grows can still be compared afterwards.
    std::vector<uint32_t> Picture(const AtlasGlyph& glyph) const {
        const PixelImage& pixels = *atlas_.Binding().pixels;
        std::vector<uint32_t> picture;
        for (int y = glyph.source.y; y < glyph.source.y + glyph.source.h; ++y) {
            for (int x = glyph.source.x; x < glyph.source.x + glyph.source.w; ++x) {
                picture.push_back(pixels.At(x, y));
            }
        }
        return picture;
    }

    // Big glyphs of many sizes, until the atlas has grown to `height` (or `limit` glyphs).
    void FillTo(int height, int limit = 4000) {
        // Each round of 26 letters is one size larger, so no glyph repeats: i = 25 is Z at 60, i =
        // 26 is A at 61. The limit may end the loop early, which is why callers check the height
        // themselves.
        for (int i = 0; i < limit && atlas_.Height() < height; ++i) {
            atlas_.Get(U'A' + static_cast<char32_t>(i % 26), 0, 60 + i / 26, 0);
        }
    }

    // Declared before atlas_, which is constructed with it and must be destroyed first.
    FontLibrary fonts_;
    GlyphAtlas atlas_{nullptr, fonts_, true};
    int changes_ = 0;
};

TEST_F(GlyphAtlasTest, NothingIsAllocatedUntilTheFirstGlyphAndThenOnlyABand) {
    EXPECT_EQ(atlas_.Height(), 0);
    EXPECT_TRUE(atlas_.Binding().pixels->argb.empty());
    const AtlasGlyph& glyph = atlas_.Get(U'W', 0, 32, 0);
    ASSERT_FALSE(glyph.empty);
    EXPECT_EQ(atlas_.Height(), GlyphAtlas::kFirstHeight);
    EXPECT_EQ(atlas_.Binding().pixels->argb.size(),
              static_cast<size_t>(GlyphAtlas::kWidth) * GlyphAtlas::kFirstHeight);
    EXPECT_FLOAT_EQ(atlas_.TexelSize().y, 1.0f / GlyphAtlas::kFirstHeight);
    // The first allocation is not announced as a change, as no glyph has been handed out before
    // it.
    EXPECT_EQ(changes_, 0);
}

TEST_F(GlyphAtlasTest, GrowingKeepsEveryGlyphInItsPlaceAndTellsTheBatchFirst) {
    // Taken by value, so that the old position is still there to compare with once the atlas has
    // grown.
    const AtlasGlyph first = atlas_.Get(U'g', 0, 48, 2);
    ASSERT_FALSE(first.empty);
    const std::vector<uint32_t> before = Picture(first);
    FillTo(GlyphAtlas::kFirstHeight * 4);
    ASSERT_EQ(atlas_.Height(), GlyphAtlas::kFirstHeight * 4);
    EXPECT_EQ(changes_, 2) << "once before each doubling";
    const AtlasGlyph& again = atlas_.Get(U'g', 0, 48, 2);
    EXPECT_EQ(again.source.x, first.source.x);
    EXPECT_EQ(again.source.y, first.source.y);
    EXPECT_EQ(Picture(again), before);
}

TEST_F(GlyphAtlasTest, AFullAtlasAtItsLargestStartsOverWithoutGrowingFurther) {
    LogCapture log;
    FillTo(GlyphAtlas::kMaxHeight);
    ASSERT_EQ(atlas_.Height(), GlyphAtlas::kMaxHeight);
    for (int i = 0; i < 4000 && !log.Contains("text atlas full"); ++i) {
        // Lower-case letters and another last argument keep these apart from the glyphs of FillTo.
        // The sizes run from 100 to 189 and begin again at i = 2340.
        atlas_.Get(U'a' + static_cast<char32_t>(i % 26), 0, 100 + i / 26 % 90, 4);
    }
    EXPECT_TRUE(log.Contains("text atlas full"));
    EXPECT_EQ(atlas_.Height(), GlyphAtlas::kMaxHeight);
    EXPECT_FALSE(atlas_.Get(U'Q', 0, 64, 0).empty);
}

}  // namespace
}  // namespace engine::testing
