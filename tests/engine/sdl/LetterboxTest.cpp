#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/Letterbox.h"

namespace engine::testing {
namespace {

TEST(Letterbox, TheCanvasFitsEveryWindowWithBarsOnTheSidesLeftOver) {
    struct Case {
        glm::vec2 window;
        glm::vec2 origin;
        glm::vec2 size;
    };
    const Case cases[] = {
        {{1920, 1080}, {0, 0}, {1920, 1080}},   {{1280, 720}, {0, 0}, {1280, 720}},
        {{1000, 1000}, {0, 218}, {1000, 563}},   // bars above and below
        {{2560, 1080}, {320, 0}, {1920, 1080}},  // bars left and right
        {{1281, 720}, {0, 0}, {1280, 720}},      // a pixel left over goes to a bar
        {{320, 180}, {0, 0}, {320, 180}},       {{0, 720}, {0, 0}, {0, 0}},  // minimised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.x) + "x" + std::to_string(c.window.y));
        const Letterbox box = Letterbox::Fit(c.window);
        EXPECT_EQ(box.origin, c.origin);
        EXPECT_EQ(box.size, c.size);
    }
}

TEST(Letterbox, WindowPixelsMapToCanvasUnitsWithYUp) {
    const Letterbox box = Letterbox::Fit({1000, 1000});  // canvas 1000 x 563 from y = 218
    struct Case {
        glm::vec2 pixel;
        glm::vec2 canvas;
    };
    const Case cases[] = {
        {{0, 218}, {0, 1080}},         // top left of the canvas area
        {{1000, 781}, {1920, 0}},      // bottom right
        {{500, 499.5f}, {960, 540}},   // centre
        {{500, 100}, {960, 1306.6f}},  // in the top bar: above the canvas
    };
    for (const Case& c : cases) {
        const glm::vec2 canvas = box.ToCanvas(c.pixel);
        EXPECT_NEAR(canvas.x, c.canvas.x, 0.5f);
        EXPECT_NEAR(canvas.y, c.canvas.y, 0.5f);
        const glm::vec2 back = box.ToWindow(canvas);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3f);
    }
    EXPECT_TRUE(box.Contains({500, 500}));
    EXPECT_FALSE(box.Contains({500, 100}));
    EXPECT_EQ(Letterbox::Fit({0, 0}).ToCanvas({10, 10}), glm::vec2(0.0f)) << "an empty box maps nowhere";
}

}  // namespace
}  // namespace engine::testing
