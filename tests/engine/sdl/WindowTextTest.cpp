#include <gtest/gtest.h>

#include <string>

#include "TextSamples.h"
#include "WindowFixture.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

// Text on the canvas, drawn white on a dark camera background in a 1280 x 720 window: canvas units
// are two thirds of a pixel.
class WindowTextTest : public WindowTest {
protected:
    WindowTextTest() { MainCamera(5.0f, Color::Black()); }

    Text* Label(const std::string& text, glm::vec2 min, glm::vec2 size, TextStyle style) {
        GameObject* canvas = GameObject::Find("Canvas");
        if (canvas == nullptr) {
            canvas = MakeCanvas();
        }
        return Element("Label", canvas, min, size)->AddComponent<Text>(TextDef{.text = text, .style = style});
    }

    // The window-pixel bounds of pixels that pass a test, inside a window-pixel rect.
    template <class Test>
    static Rect Ink(const FrameCapture& shot, glm::ivec2 from, glm::ivec2 to, Test test) {
        Rect ink{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                if (test(shot.Pixel(x, y))) {
                    ink.min = glm::min(ink.min, glm::vec2(x, y));
                    ink.max = glm::max(ink.max, glm::vec2(x, y));
                }
            }
        }
        return ink;
    }
    static bool Bright(glm::u8vec3 p) { return p.r > 128 && p.g > 128 && p.b > 128; }
};

TEST_F(WindowTextTest, EveryScriptIsDrawnAtTheSizeTheCanvasScalesItTo) {
    // One script a line, 60 canvas units high: 40 pixels an em on screen.
    for (size_t i = 0; i < std::size(kScripts); ++i) {
        Label(kScripts[i], {100, 1000 - 150 * static_cast<float>(i + 1)}, {1700, 100},
              {.fontSize = 60, .alignment = TextAnchor::MiddleLeft});
    }
    const FrameCapture& shot = Shot();
    for (size_t i = 0; i < std::size(kScripts); ++i) {
        SCOPED_TRACE(kScripts[i]);
        const int top = static_cast<int>((130 + 150 * i) * 2 / 3);
        const Rect ink = Ink(shot, {0, top}, {1280, top + 67}, Bright);
        ASSERT_LT(ink.min.x, ink.max.x) << "the line drew something";
        EXPECT_NEAR(ink.min.x, 100 * 2 / 3, 10) << "from the rect's left edge, give or take a side bearing";
        // Cap and ideograph heights are 0.7 to 0.95 em.
        EXPECT_GE(ink.Height(), 0.6f * 40);
        EXPECT_LE(ink.Height(), 1.25f * 40) << "descenders included";
    }
    // The Latin capital H that starts the first line: DejaVu's cap height is 0.73 em.
    const Rect h = Ink(shot, {60, 86}, {95, 153}, Bright);
    EXPECT_NEAR(h.Height() + 1, 0.73f * 40, 2.0f);
}

TEST_F(WindowTextTest, ColourTagsOutlinesAndAlignmentShowInThePixels) {
    Label("<color=#ff0000ff>RRR</color>GGG", {0, 540}, {1920, 300},
          {.fontSize = 120,
           .color = Color::FromBytes(0, 255, 0),
           .alignment = TextAnchor::MiddleCenter,
           .outlineColor = Color::FromBytes(0, 0, 255),
           .outlineWidth = 6});
    const FrameCapture& shot = Shot();
    auto red = [](glm::u8vec3 p) {
        return p.r > 200 && p.g < 60;
    };
    auto green = [](glm::u8vec3 p) {
        return p.g > 200 && p.r < 60;
    };
    auto blue = [](glm::u8vec3 p) {
        return p.b > 200 && p.r < 60 && p.g < 60;
    };
    const Rect reds = Ink(shot, {0, 0}, {1280, 720}, red);
    const Rect greens = Ink(shot, {0, 0}, {1280, 720}, green);
    const Rect blues = Ink(shot, {0, 0}, {1280, 720}, blue);
    ASSERT_LT(reds.min.x, reds.max.x);
    ASSERT_LT(greens.min.x, greens.max.x);
    EXPECT_LT(reds.max.x, greens.min.x) << "the tagged run first, in its colour";
    EXPECT_LT(blues.min.x, reds.min.x) << "the outline reaches outside the glyphs";
    EXPECT_GT(blues.max.x, greens.max.x);
    // Centred in the rect, which spans the canvas's width from canvas y 540 to 840.
    EXPECT_NEAR((reds.min.x + greens.max.x) / 2, 640.0f, 8.0f);
    EXPECT_NEAR((blues.min.y + blues.max.y) / 2, 720 - 690 * 2.0f / 3, 12.0f);
}

}  // namespace
}  // namespace engine::testing
