/*
 * Checks that a recorded list of drawing commands gives the same pixels however it is replayed.
 * The first test records each frame of several short animations, asks the list what changed since
 * the previous one, redraws those rectangles over the kept canvas and compares it with a fresh
 * canvas drawn whole from the same list. It also limits how much may be redrawn, so that reporting
 * the full canvas each time would not pass. The second test compares a whole replay with the same
 * calls made directly on a canvas, which the first cannot show because both its canvases are drawn
 * from the list.
 */
#include "engine/sdl/CanvasCommands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// The opaque colours can hide what lies under them. The two with an alpha below 255 blend, so
// their pixels also depend on what was drawn before and in which order.
constexpr SDL_Color kGrey{40, 40, 40, 255};
constexpr SDL_Color kRed{230, 40, 40, 255};
constexpr SDL_Color kHalfBlue{40, 80, 230, 128};
constexpr SDL_Color kHalfGreen{40, 200, 90, 160};
constexpr SDL_Color kWhite{255, 255, 255, 255};

SDL_Vertex V(float x, float y, SDL_Color color, float u = 0.0f, float v = 0.0f) {
    return SDL_Vertex{{x, y}, color, {u, v}};
}

// The corners go round the box, so it serves as a convex outline as it is, and as the two
// triangles 0 1 2 and 0 2 3 in an indexed batch.
std::vector<SDL_Vertex> Box(float x0, float y0, float x1, float y1, SDL_Color color) {
    return {V(x0, y0, color), V(x1, y0, color), V(x1, y1, color), V(x0, y1, color)};
}

// Two boxes in one batch of triangles, as sprites of one colour gather.
void TwoBoxes(CanvasCommands& list, float firstX, float secondX, SDL_Color color) {
    std::vector<SDL_Vertex> vertices = Box(firstX, 6.0f, firstX + 8.0f, 14.0f, color);
    const std::vector<SDL_Vertex> second = Box(secondX, 30.0f, secondX + 9.0f, 41.0f, color);
    vertices.insert(vertices.end(), second.begin(), second.end());
    list.Triangles(vertices, std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, nullptr, 0);
}

// "Glyphs": quads of a texture, each showing the texel column its letter picks.
void Letters(CanvasCommands& list, const PixelImage& texture, uint64_t version, const std::string& text,
             float x, float y) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (size_t i = 0; i < text.size(); ++i) {
        // The texture is four texels wide, so the remainder picks a column and a quarter of u
        // spans it. The digit 1 has code 49, remainder 1, and shows u from 0.25 to 0.5;
        // neighbouring digits therefore look different.
        const float u0 = static_cast<float>(text[i] % 4) / 4.0f;
        const float left = x + 5.0f * static_cast<float>(i);
        const int first = static_cast<int>(vertices.size());
        vertices.push_back(V(left, y, kWhite, u0, 0.0f));
        vertices.push_back(V(left + 4.0f, y, kWhite, u0 + 0.25f, 0.0f));
        vertices.push_back(V(left + 4.0f, y + 6.0f, kWhite, u0 + 0.25f, 1.0f));
        vertices.push_back(V(left, y + 6.0f, kWhite, u0, 1.0f));
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    list.Triangles(vertices, indices, &texture, version);
}

PixelImage Texture(uint32_t tint) {
    PixelImage image;
    image.Resize(4, 6, 0u);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Opaque and half-transparent texels alternate like a chessboard, so text both covers
            // and blends. The lowest byte grows by 40 a column: with the tint 0x102030 it ends at
            // 48 + 120 = 168 and does not carry into the next byte.
            image.argb[static_cast<size_t>(y * image.width + x)] =
                ((x + y) % 2 == 0 ? 0xFF000000u : 0x80000000u) | (tint + static_cast<uint32_t>(x * 40));
        }
    }
    return image;
}

struct Sequence {
    std::string name;
    int frames;
    // The frame's size and its drawing.
    std::function<glm::ivec2(int)> size;
    std::function<void(CanvasCommands&, int)> draw;
    // The most pixels a frame after the first may draw again, of the canvas.
    double mostRedrawn;
};

// Adds up the areas, which equals the number of pixels covered only while the rectangles do not
// overlap; the test checks that separately.
int64_t Pixels(const std::vector<SDL_Rect>& rects) {
    int64_t pixels = 0;
    for (const SDL_Rect& r : rects) {
        pixels += static_cast<int64_t>(r.w) * r.h;
    }
    return pixels;
}

// Each frame drawn only where it changed, over the last frame's pixels, must equal the frame drawn
// whole on a fresh canvas; and a frame that changes little draws little.
TEST(CanvasCommands, DrawingOnlyWhatChangedGivesTheFramesDrawnWhole) {
    const PixelImage atlas = Texture(0x102030u);
    PixelImage grownAtlas = Texture(0x102030u);
    const auto fixed = [](int) {
        return glm::ivec2(64, 48);
    };
    const auto scene = [&atlas](CanvasCommands& list, int) {
        list.Fill({0, 0, 64, 48}, kGrey);
        list.Convex(Box(10.0f, 20.0f, 30.0f, 40.0f, kRed));
        Letters(list, atlas, 1, "score", 20.0f, 2.0f);
    };
    const Sequence sequences[] = {
        {"nothing changes", 4, fixed, scene, 0.0},
        {"one sprite moves over the rest", 6, fixed,
         [&](CanvasCommands& list, int frame) {
             scene(list, frame);
             // Only the second box of the batch moves. From frame 0 to 1 it goes from x 3 to 4.5
             // and touches about 11 by 11 pixels, while one rectangle round both boxes would take
             // 45 by 35 = 1575, far over the limit of 0.15 * 3072 = 460.
             TwoBoxes(list, 40.0f, 3.0f + 1.5f * static_cast<float>(frame), kHalfBlue);
         },
         0.15},
        {"a text changes, then grows by a letter", 5, fixed,
         [&](CanvasCommands& list, int frame) {
             list.Fill({0, 0, 64, 48}, kGrey);
             // The texts are 100, 101, 102, 1000 and 1000 again: first one letter changes, then
             // the third changes as a fourth is added, and at last nothing does.
             Letters(list, atlas, 1, frame < 3 ? std::to_string(100 + frame) : "1000", 30.0f, 30.0f);
         },
         0.15},
        {"the texture's pixels change under the same image", 3, fixed,
         [&](CanvasCommands& list, int frame) {
             list.Fill({0, 0, 64, 48}, kGrey);
             grownAtlas.argb[0] = frame == 2 ? 0xFFFFFFFFu : grownAtlas.argb[0];
             // The image's address stays the same in each frame, so the version going from 1 to 2
             // is the only argument that tells of the edit.
             Letters(list, grownAtlas, frame == 2 ? 2 : 1, "aaaa", 4.0f, 4.0f);
         },
         0.2},
        {"the whole background changes", 3, fixed,
         [&](CanvasCommands& list, int frame) {
             list.Fill({0, 0, 64, 48}, SDL_Color{static_cast<Uint8>(40 + 50 * frame), 40, 40, 255});
             // This command stays the same, but it is translucent, so it has to be drawn again
             // over each new background.
             list.Convex(Box(10.0f, 20.0f, 30.0f, 40.0f, kHalfGreen));
         },
         1.0},
        {"a shape comes and goes in the middle of the list", 6, fixed,
         [&](CanvasCommands& list, int frame) {
             list.Fill({0, 0, 64, 48}, kGrey);
             list.Convex(Box(2.0f, 2.0f, 12.0f, 12.0f, kRed));
             // On odd frames the band takes the third place and pushes the green box to the
             // fourth, so the same shape sits at a different index from one frame to the next.
             if (frame % 2 == 1) {
                 // The vertices alternate between an outer corner and the inner corner 3 pixels in
                 // from it.
                 list.Band(std::vector<SDL_Vertex>{V(30.0f, 10.0f, kHalfBlue), V(33.0f, 13.0f, kHalfBlue),
                                                   V(50.0f, 10.0f, kHalfBlue), V(47.0f, 13.0f, kHalfBlue),
                                                   V(50.0f, 30.0f, kHalfBlue), V(47.0f, 27.0f, kHalfBlue),
                                                   V(30.0f, 30.0f, kHalfBlue), V(33.0f, 27.0f, kHalfBlue)});
             }
             list.Convex(Box(40.0f, 36.0f, 60.0f, 46.0f, kHalfGreen));
         },
         0.25},
        {"two translucent shapes swap places in the order", 4, fixed,
         [&](CanvasCommands& list, int frame) {
             list.Fill({0, 0, 64, 48}, kGrey);
             const std::vector<SDL_Vertex> blue = Box(10.0f, 10.0f, 40.0f, 30.0f, kHalfBlue);
             const std::vector<SDL_Vertex> green = Box(25.0f, 20.0f, 55.0f, 40.0f, kHalfGreen);
             // The same two shapes are there in each frame. Only their overlap, x 25 to 40 and y
             // 20 to 30, changes colour, because blending depends on which comes last.
             list.Convex(frame % 2 == 0 ? blue : green);
             list.Convex(frame % 2 == 0 ? green : blue);
         },
         0.6},
        {"a clip moves over a shape that stays", 4, fixed,
         [&](CanvasCommands& list, int frame) {
             list.Fill({0, 0, 64, 48}, kGrey);
             const SDL_Rect clip{4 * frame, 8, 30, 30};
             list.SetClip(&clip);
             // The vertices never change, so the difference between frames lies in the clip alone:
             // each step uncovers 4 columns on the left and covers 4 on the right.
             list.Convex(Box(0.0f, 0.0f, 64.0f, 48.0f, kHalfGreen));
             list.SetClip(nullptr);
         },
         0.7},
        {"an opaque cover hides a change, or misses the edge by a pixel", 4, fixed,
         [&](CanvasCommands& list, int frame) {
             list.Clear(SDL_Color{static_cast<Uint8>(10 * frame), 0, 0, 255});
             // In frame 1 the clear colour changes wholly under the opaque box. From frame 2 the
             // box ends at 63.4, column 63 is no longer fully covered, and the new clear colour of
             // frame 3 has to show there.
             list.Convex(frame < 2 ? Box(0.0f, 0.0f, 64.0f, 48.0f, kRed)
                                   : Box(0.0f, 0.0f, 63.4f, 48.0f, kRed));
             list.Convex(Box(20.0f, 10.0f, 30.0f, 20.0f, kHalfBlue));
         },
         1.0},
        {"a shape turns into a triangle that is not a number", 3, fixed,
         [&](CanvasCommands& list, int frame) {
             list.Fill({0, 0, 64, 48}, kGrey);
             const float nan = std::numeric_limits<float>::quiet_NaN();
             const float x = frame == 1 ? nan : 20.0f;
             // The second triangle names vertex 7 although there are three, so an index out of
             // range must do no harm in any frame. In frame 1 the first triangle has no usable
             // bounds either, yet its old pixels must be erased, and in frame 2 it must return.
             list.Triangles(
                 std::vector<SDL_Vertex>{V(x, 5.0f, kRed), V(40.0f, 5.0f, kRed), V(30.0f, 30.0f, kRed)},
                 std::vector<int>{0, 1, 2, 0, 1, 7}, nullptr, 0);
         },
         0.4},
        {"the canvas is resized", 4,
         [](int frame) { return frame < 2 ? glm::ivec2(64, 48) : glm::ivec2(40, 60); },
         [&](CanvasCommands& list, int frame) {
             list.Clear(kGrey);
             list.Convex(Box(5.0f, 5.0f, 35.0f, 25.0f, kHalfGreen));
             TwoBoxes(list, 12.0f, static_cast<float>(frame), kRed);
         },
         1.0},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        PixelCanvas kept;
        CanvasCommands last;
        CanvasCommands now;
        std::vector<SDL_Rect> changed;
        for (int frame = 0; frame < sequence.frames; ++frame) {
            const glm::ivec2 size = sequence.size(frame);
            // Runs in each frame, also when the size is the same; the pixels must then survive,
            // since the later frames redraw only parts of them.
            kept.Resize(size);
            now.Reset(size);
            sequence.draw(now, frame);
            now.ChangedSince(last, changed);
            // The first frame has no predecessor and the kept canvas holds nothing yet, so it is
            // drawn whole whatever the comparison reported.
            if (frame == 0) {
                changed.assign(1, SDL_Rect{0, 0, size.x, size.y});
            }
            for (size_t a = 0; a < changed.size(); ++a) {
                for (size_t b = a + 1; b < changed.size(); ++b) {
                    EXPECT_FALSE(SDL_HasIntersection(&changed[a], &changed[b])) << "frame " << frame;
                }
            }
            // After a resize the old pixels cannot be relied on, so a full redraw is allowed
            // there.
            if (frame > 0 && size == last.CanvasSize()) {
                EXPECT_LE(static_cast<double>(Pixels(changed)), sequence.mostRedrawn * size.x * size.y)
                    << "frame " << frame;
            }
            for (const SDL_Rect& rect : changed) {
                now.Draw(kept, rect);
            }
            PixelCanvas whole;
            whole.Resize(size);
            now.Draw(whole, SDL_Rect{0, 0, size.x, size.y});
            int differing = 0;
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    differing += kept.Pixel(x, y) != whole.Pixel(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << "frame " << frame;
            // This frame becomes the one to compare with, so the swap has to follow both drawings.
            // The older list lands in now, where Reset prepares it for the next recording.
            std::swap(last, now);
        }
    }
}

// Drawing a list whole gives what the same calls give on the canvas at once, the clear and the
// clip included, also where an opaque cover lets what lies under it go undrawn.
TEST(CanvasCommands, AListDrawsAsTheCanvasCallsWouldHave) {
    const SDL_Rect clip{8, 4, 20, 30};
    PixelCanvas direct;
    direct.Resize({48, 40});
    CanvasCommands list;
    list.Reset({48, 40});
    // Makes each call on the canvas at once and records its twin in the list, so the two sequences
    // stay in step.
    const auto both = [&](const std::function<void(PixelCanvas&)>& onCanvas,
                          const std::function<void(CanvasCommands&)>& inList) {
        onCanvas(direct);
        inList(list);
    };
    both([](PixelCanvas& c) { c.Clear(kRed); }, [](CanvasCommands& l) { l.Clear(kRed); });
    // Covers the whole canvas with an opaque colour, so the red clear before it leaves no trace
    // and a replay may leave it out.
    both([](PixelCanvas& c) { c.FillConvex(Box(0.0f, 0.0f, 48.0f, 40.0f, kGrey)); },
         [](CanvasCommands& l) { l.Convex(Box(0.0f, 0.0f, 48.0f, 40.0f, kGrey)); });
    both([&](PixelCanvas& c) { c.SetClip(&clip); }, [&](CanvasCommands& l) { l.SetClip(&clip); });
    // A translucent clear while a clip is set: whatever the canvas makes of the alpha and the
    // clip, the replay has to match it.
    both([](PixelCanvas& c) { c.Clear(kHalfBlue); }, [](CanvasCommands& l) { l.Clear(kHalfBlue); });
    // The box reaches past the clip on the left, top and right, but its lower edge at y 30 lies
    // inside it, so both kinds of edge are compared.
    both([](PixelCanvas& c) { c.FillConvex(Box(2.0f, 2.0f, 30.0f, 30.0f, kHalfGreen)); },
         [](CanvasCommands& l) { l.Convex(Box(2.0f, 2.0f, 30.0f, 30.0f, kHalfGreen)); });
    both(
        [](PixelCanvas& c) {
            c.Fill({0, 20, 48, 4}, kHalfBlue);
        },
        [](CanvasCommands& l) {
            l.Fill({0, 20, 48, 4}, kHalfBlue);
        });
    PixelCanvas replayed;
    replayed.Resize({48, 40});
    list.Draw(replayed, SDL_Rect{0, 0, 48, 40});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 48; ++x) {
            // Stops at the first pixel that differs and prints its place, instead of reporting up
            // to 1920 of them.
            ASSERT_EQ(replayed.Pixel(x, y), direct.Pixel(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace engine
