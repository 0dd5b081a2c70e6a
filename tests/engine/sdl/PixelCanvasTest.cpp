/*
 * Draws small shapes into a 24 by 24 pixel software canvas and compares the touched pixels, or
 * their exact colours, with values worked out by hand. The tests share a fixture that holds the
 * canvas and helpers that build vertices and pixel sets; coverage is read as the set of pixels
 * that differ from black, so the canvas has to be cleared to black before a shape is drawn and its
 * coverage compared. Colours are read back as 32-bit words with alpha in the top byte, then red,
 * green and blue. The last test draws into memory of its own instead, to check row padding and a
 * null target.
 */
#include "engine/sdl/PixelCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
// The word Pixel returns for kBlack: alpha 255 in the top byte and zero colour below. The two
// constants have to change together, because Touched takes this value as the sign of an untouched
// pixel.
constexpr uint32_t kBlackPixel = 0xFF000000u;

// Colour and texture coordinates default to white and zero, so tests about coverage alone need
// give just a position.
SDL_Vertex V(float x, float y, SDL_Color color = kWhite, float u = 0.0f, float v = 0.0f) {
    return SDL_Vertex{{x, y}, color, {u, v}};
}

using PixelSet = std::set<std::pair<int, int>>;

// The pixels that are no longer black.
PixelSet Touched(const PixelCanvas& canvas) {
    // Works by comparison with opaque black, so a shape drawn in black, or blended at alpha zero
    // over black, goes unseen. A canvas of size zero gives an empty set.
    PixelSet touched;
    for (int y = 0; y < canvas.Size().y; ++y) {
        for (int x = 0; x < canvas.Size().x; ++x) {
            if (canvas.Pixel(x, y) != kBlackPixel) {
                touched.insert({x, y});
            }
        }
    }
    return touched;
}

// The right and bottom bounds are left out: Box(2, 3, 6, 5) holds columns 2 to 5 of rows 3 and 4,
// eight pixels. This matches the canvas's own rule that a centre on the right or bottom edge is
// outside.
PixelSet Box(int x0, int y0, int x1, int y1) {
    PixelSet box;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            box.insert({x, y});
        }
    }
    return box;
}

class PixelCanvasTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a clip set in one test cannot leak into
    // another. Within a test both the clip and the pixels persist, which is why the loops clear
    // between cases.
    PixelCanvasTest() {
        canvas_.Resize({24, 24});
        canvas_.Clear(kBlack);
    }

    void Draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
              const PixelImage* texture = nullptr) {
        canvas_.DrawTriangles(vertices, indices, texture);
    }

    // The outline as a fan of triangles from its first corner.
    void DrawFan(const std::vector<SDL_Vertex>& outline) {
        // Four corners give the triangles 0, 1, 2 and 0, 2, 3; fewer than three give no indices.
        // The fan matches the outline when the outline is convex, as the ones used here are.
        std::vector<int> indices;
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
        Draw(outline, indices);
    }

    PixelCanvas canvas_;
};

// Corner i sits at turn plus i / corners of a full circle, in radians, so the last corner does not
// repeat the first. The default turn keeps corners and edges off the pixel axes, where coverage
// mistakes could otherwise hide.
std::vector<SDL_Vertex> RegularPolygon(glm::vec2 center, float radius, int corners, SDL_Color color,
                                       float turn = 0.3f) {
    std::vector<SDL_Vertex> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        outline.push_back(V(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), color));
    }
    return outline;
}

TEST_F(PixelCanvasTest, PixelCentresDecideWhatARectangleCovers) {
    struct Case {
        float x0, y0, x1, y1;
        PixelSet expected;
    };
    const Case cases[] = {
        {2.0f, 3.0f, 6.0f, 5.0f, Box(2, 3, 6, 5)},  // on pixel edges
        {2.5f, 3.5f, 6.5f, 5.5f, Box(2, 3, 6, 5)},  // through centres: left and top in, right and bottom out
        {2.6f, 3.6f, 6.4f, 5.4f, Box(3, 4, 6, 5)},  // just past the centres
        {-5.0f, -5.0f, 3.0f, 2.0f, Box(0, 0, 3, 2)},  // partly off the canvas
        {4.2f, 4.2f, 4.4f, 9.0f, PixelSet{}},         // thinner than a pixel, between centres
        {30.0f, 30.0f, 40.0f, 40.0f, PixelSet{}},     // off the canvas
    };
    for (const Case& c : cases) {
        canvas_.Clear(kBlack);
        // Two triangles meet on the diagonal from corner 0 to corner 2, so the rectangle also
        // depends on that shared edge leaving no gap.
        Draw({V(c.x0, c.y0), V(c.x1, c.y0), V(c.x1, c.y1), V(c.x0, c.y1)}, {0, 1, 2, 0, 2, 3});
        EXPECT_EQ(Touched(canvas_), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
}

TEST_F(PixelCanvasTest, TrianglesSharingEdgesBlendEveryPixelExactlyOnce) {
    // Half transparency makes double drawing visible. One blend over black gives red 128, which is
    // 0x80; a second on the same pixel would raise it to about 192. The exact comparison with
    // 0xFF800000 therefore proves one blend per pixel.
    const SDL_Color halfRed{255, 0, 0, 128};
    struct Case {
        std::string name;
        std::vector<SDL_Vertex> outline;
    };
    const Case cases[] = {
        {"a square cut on its diagonal",
         {V(2.3f, 2.7f, halfRed), V(19.6f, 2.7f, halfRed), V(19.6f, 20.2f, halfRed),
          V(2.3f, 20.2f, halfRed)}},
        {"a turned eleven-gon", RegularPolygon({11.7f, 12.2f}, 9.3f, 11, halfRed)},
        {"a turned thin sliver",
         {V(1.1f, 3.3f, halfRed), V(22.7f, 17.9f, halfRed), V(21.9f, 19.4f, halfRed),
          V(0.4f, 4.1f, halfRed)}},
    };
    for (const Case& c : cases) {
        canvas_.Clear(kBlack);
        DrawFan(c.outline);
        const PixelSet fan = Touched(canvas_);
        // An empty set would let the pixel loops below pass without checking anything.
        ASSERT_FALSE(fan.empty()) << c.name;
        for (const auto& [x, y] : fan) {
            ASSERT_EQ(canvas_.Pixel(x, y), 0xFF800000u) << c.name << ": pixel " << x << "," << y;
        }
        // The same outline as one polygon covers the same pixels, to the same rule.
        canvas_.Clear(kBlack);
        canvas_.FillConvex(c.outline);
        EXPECT_EQ(Touched(canvas_), fan) << c.name;
        // A ring of triangles round a hole meets its inside without a gap or a seam.
        std::vector<SDL_Vertex> inner;
        // The mean of the corners lies inside a convex outline, so moving each corner halfway
        // towards it gives a smaller outline of the same shape with its corners in the same order.
        glm::vec2 center{0.0f};
        for (const SDL_Vertex& corner : c.outline) {
            center += glm::vec2(corner.position.x, corner.position.y) / static_cast<float>(c.outline.size());
        }
        for (const SDL_Vertex& corner : c.outline) {
            const glm::vec2 p{corner.position.x, corner.position.y};
            const glm::vec2 q = center + (p - center) * 0.5f;
            inner.push_back(V(q.x, q.y, halfRed));
        }
        std::vector<SDL_Vertex> ring = c.outline;
        ring.insert(ring.end(), inner.begin(), inner.end());
        const int n = static_cast<int>(c.outline.size());
        std::vector<int> indices;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            // Each side becomes a quad between outer corners i and j and their inner partners n +
            // i and n + j, cut in two. With four corners the last side, i = 3, wraps to j = 0 and
            // gives 3, 0, 4 and 3, 4, 7, which closes the ring.
            indices.insert(indices.end(), {i, j, n + j, i, n + j, n + i});
        }
        canvas_.Clear(kBlack);
        // The inside and the ring go onto the same canvas with no clear between them, so a pixel
        // claimed by both along the shared edge would be blended twice and a pixel claimed by
        // neither would stay black.
        canvas_.FillConvex(inner);
        Draw(ring, indices);
        EXPECT_EQ(Touched(canvas_), fan) << c.name << " as a ring and its inside";
        for (const auto& [x, y] : fan) {
            ASSERT_EQ(canvas_.Pixel(x, y), 0xFF800000u) << c.name << " as a ring: pixel " << x << "," << y;
        }
        // The ring filled row by row, its corners in turn, covers what its triangles cover.
        canvas_.Clear(kBlack);
        Draw(ring, indices);
        const PixelSet ringOnly = Touched(canvas_);
        // FillBand takes outer and inner corners in turn, one pair per corner. The first pair is
        // not repeated at the end, yet the result has to match the closed ring.
        std::vector<SDL_Vertex> pairs;
        for (int i = 0; i < n; ++i) {
            pairs.push_back(c.outline[static_cast<size_t>(i)]);
            pairs.push_back(inner[static_cast<size_t>(i)]);
        }
        canvas_.Clear(kBlack);
        canvas_.FillBand(pairs);
        EXPECT_EQ(Touched(canvas_), ringOnly) << c.name << " as a band";
        // Drawn over the band without clearing: the hole has to take exactly the pixels the band
        // left, each still blended once.
        canvas_.FillConvex(inner);
        for (const auto& [x, y] : fan) {
            ASSERT_EQ(canvas_.Pixel(x, y), 0xFF800000u) << c.name << " as a band: pixel " << x << "," << y;
        }
        // A hole shrunk to a point leaves the whole outline.
        for (size_t i = 1; i < pairs.size(); i += 2) {
            // Odd entries are the inner corners. Putting them all on the centre makes every inner
            // edge zero long, which the fill has to accept without losing pixels around that
            // point.
            pairs[i].position = SDL_FPoint{center.x, center.y};
        }
        canvas_.Clear(kBlack);
        canvas_.FillBand(pairs);
        EXPECT_EQ(Touched(canvas_), fan) << c.name << " as a band round a point";
    }
}

// Each channel becomes source * alpha / 255 plus below * (255 - alpha) / 255, while the stored
// alpha stays 255. White at alpha 128 over black gives 128, or 0x80; black at alpha 1 over white
// gives 254, or 0xFE.
TEST_F(PixelCanvasTest, BlendingFollowsTheSourceAlphaAndKeepsThePictureOpaque) {
    struct Case {
        SDL_Color source;
        SDL_Color below;
        uint32_t expected;
    };
    const Case cases[] = {
        {{255, 255, 255, 128}, kBlack, 0xFF808080u},
        {{255, 255, 255, 255}, {10, 20, 30, 255}, 0xFFFFFFFFu},
        {{255, 255, 255, 0}, {10, 20, 30, 255}, 0xFF0A141Eu},
        {{200, 100, 0, 64}, {0, 0, 255, 255}, 0xFF3219BFu},  // 200*64/255, 100*64/255, 255*191/255
        {{0, 0, 0, 1}, {255, 255, 255, 255}, 0xFFFEFEFEu},
    };
    for (const Case& c : cases) {
        canvas_.Fill({0, 0, 24, 24}, c.below);
        // The long edge runs along x + y = 24. The centre of pixel 2,2 sums to 5 and is inside;
        // that of 23,23 sums to 47 and is outside, so it must still hold the background.
        Draw({V(0, 0, c.source), V(24, 0, c.source), V(0, 24, c.source)}, {0, 1, 2});
        EXPECT_EQ(canvas_.Pixel(2, 2), c.expected) << int(c.source.a);
        EXPECT_EQ(canvas_.Pixel(23, 23), 0xFF000000u | (c.below.r << 16) | (c.below.g << 8) | c.below.b);
    }
}

TEST_F(PixelCanvasTest, TheClipBoundsDrawingAndFillingUntilItIsLifted) {
    // An SDL_Rect holds a corner and a size, so this clip ends before x = 4 + 6 = 10 and y = 5 + 3
    // = 8. Both shapes drawn under it are large enough to cover the whole canvas, which leaves the
    // clip as the one thing that bounds them.
    const SDL_Rect clip{4, 5, 6, 3};
    canvas_.SetClip(&clip);
    Draw({V(-100, -100), V(100, -100), V(0, 100)}, {0, 1, 2});
    EXPECT_EQ(Touched(canvas_), Box(4, 5, 10, 8));
    canvas_.Clear(kBlack);
    canvas_.FillConvex(RegularPolygon({12, 12}, 40, 8, kWhite));
    EXPECT_EQ(Touched(canvas_), Box(4, 5, 10, 8));

    canvas_.Clear(kBlack);
    // The filled square meets the clip in columns 4 and 5 of row 5, two pixels.
    canvas_.Fill({0, 0, 6, 6}, SDL_Color{255, 255, 255, 0});  // alpha ignored: opaque
    EXPECT_EQ(Touched(canvas_), Box(4, 5, 6, 6));

    const SDL_Rect outside{30, 30, 5, 5};
    canvas_.SetClip(&outside);
    // The two white pixels from the fill above lie outside this clip, yet the canvas is expected
    // to be all black afterwards. Clear therefore has to ignore the clip, unlike Fill and the
    // drawing calls.
    canvas_.Clear(kBlack);
    Draw({V(0, 0), V(24, 0), V(0, 24)}, {0, 1, 2});
    EXPECT_TRUE(Touched(canvas_).empty());

    // A null pointer lifts the clip, after which a canvas-sized quad reaches all 576 pixels again.
    canvas_.SetClip(nullptr);
    Draw({V(0, 0), V(24, 0), V(24, 24), V(0, 24)}, {0, 1, 2, 0, 2, 3});
    EXPECT_EQ(Touched(canvas_), Box(0, 0, 24, 24));
}

TEST_F(PixelCanvasTest, BadGeometryDrawsNothingAndHugeGeometryStaysOnTheCanvas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string name;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        // False where the fault lies in the indices or texture coordinates: the corners alone
        // would then make a good polygon, and FillConvex would rightly draw it.
        bool asPolygon;  // its corners are as bad for a polygon
    };
    // With three vertices the valid indices are 0 to 2, so 3 and -1 each spoil one triangle of
    // their list. The bad texture coordinate is drawn with no texture set and still has to stop
    // the triangle.
    const Case nothing[] = {
        {"a corner that is not a number", {V(nan, 1), V(20, 1), V(1, 20)}, {0, 1, 2}, true},
        {"an infinite corner", {V(1, 1), V(inf, 1), V(1, 20)}, {0, 1, 2}, true},
        {"no area", {V(1, 1), V(10, 10), V(20, 20)}, {0, 1, 2}, true},
        {"a texture coordinate that is not a number",
         {V(1, 1, kWhite, nan), V(20, 1), V(1, 20)},
         {0, 1, 2},
         false},
        {"indices past the vertices", {V(1, 1), V(20, 1), V(1, 20)}, {0, 1, 3, -1, 1, 2}, false},
        {"a triangle left unfinished", {V(1, 1), V(20, 1), V(1, 20)}, {0, 1}, false},
    };
    for (const Case& c : nothing) {
        canvas_.Clear(kBlack);
        Draw(c.vertices, c.indices);
        if (c.asPolygon) {
            canvas_.FillConvex(c.vertices);
        }
        EXPECT_TRUE(Touched(canvas_).empty()) << c.name;
    }
    canvas_.FillConvex(std::vector<SDL_Vertex>{V(1, 1), V(20, 1)});
    EXPECT_TRUE(Touched(canvas_).empty()) << "two corners";

    // Products of such coordinates reach about 1e60, far past the largest float of about 3.4e38,
    // so edge arithmetic done in plain float would overflow to infinity. The triangle still has to
    // be cut to the canvas and fill it all.
    Draw({V(-1e30f, -1e30f), V(1e30f, -1e30f), V(0, 1e30f)}, {0, 1, 2});
    EXPECT_EQ(Touched(canvas_).size(), 24u * 24u) << "a triangle far bigger than the canvas";
}

TEST_F(PixelCanvasTest, TexturesMultiplyTheVertexColourNearestOneToOneAndSmoothlyWhenScaled) {
    PixelImage texture;
    texture.Resize(2, 2);
    // Texels are stored row by row: white and half-transparent white on top, then a dark colour
    // and a fully transparent one. At pixel 6,7 the tinted texel is 255, 128, 0 at alpha 128,
    // which over black becomes 128, 64, 0.
    texture.argb = {0xFFFFFFFFu, 0x80FFFFFFu, 0xFF204060u, 0x00FFFFFFu};
    const SDL_Color tint{255, 128, 0, 255};
    // Texel for pixel at (5, 7): an upright quad two pixels across.
    Draw({V(5, 7, tint, 0, 0), V(7, 7, tint, 1, 0), V(7, 9, tint, 1, 1), V(5, 9, tint, 0, 1)},
         {0, 1, 2, 0, 2, 3}, &texture);
    EXPECT_EQ(canvas_.Pixel(5, 7), 0xFFFF8000u);  // white texel: the tint
    EXPECT_EQ(canvas_.Pixel(6, 7), 0xFF804000u);  // half-transparent texel
    EXPECT_EQ(canvas_.Pixel(5, 8), 0xFF202000u);  // 0x20*1, 0x40*128/255, 0x60*0
    EXPECT_EQ(canvas_.Pixel(6, 8), kBlackPixel);  // transparent texel
    EXPECT_EQ(Touched(canvas_).size(), 3u);

    // Black to white across a quad eight times wider than the texture: a smooth ramp.
    PixelImage ramp;
    ramp.Resize(2, 1);
    ramp.argb = {0xFF000000u, 0xFFFFFFFFu};
    // Blue, so that pixels the ramp paints black can be told from pixels it never reached.
    canvas_.Clear(SDL_Color{0, 0, 255, 255});
    Draw({V(0, 10, kWhite, 0, 0), V(16, 10, kWhite, 1, 0), V(16, 11, kWhite, 1, 1), V(0, 11, kWhite, 0, 1)},
         {0, 1, 2, 0, 2, 3}, &ramp);
    EXPECT_EQ(canvas_.Pixel(0, 10), 0xFF000000u);
    EXPECT_EQ(canvas_.Pixel(15, 10), 0xFFFFFFFFu);
    // The two texels have their centres at x = 4 and x = 12 on the canvas. Blending runs between
    // them and the colour is flat outside, so the strict rise is checked there alone. The lowest
    // byte is enough, since the ramp is grey.
    for (int x = 4; x < 12; ++x) {
        EXPECT_GT(canvas_.Pixel(x + 1, 10) & 0xFFu, canvas_.Pixel(x, 10) & 0xFFu) << x;
    }

    // An empty texture draws nothing.
    const PixelImage empty;
    canvas_.Clear(kBlack);
    Draw({V(0, 0), V(24, 0), V(0, 24)}, {0, 1, 2}, &empty);
    EXPECT_TRUE(Touched(canvas_).empty());
}

// The weights of a point are 1 - (x + y) / 24 for red, x / 24 for green and y / 24 for blue, taken
// at the pixel's centre. For pixel 6,6 that is 6.5 / 24 * 255 = 69.1 for green and blue, leaving
// 116.9 for red. The tolerance of one allows for rounding to whole channel values.
TEST_F(PixelCanvasTest, VertexColoursBlendAcrossATriangle) {
    Draw({V(0, 0, {255, 0, 0, 255}), V(24, 0, {0, 255, 0, 255}), V(0, 24, {0, 0, 255, 255})}, {0, 1, 2});
    const auto channel = [&](int x, int y, int shift) {
        return (canvas_.Pixel(x, y) >> shift) & 0xFFu;
    };
    // At a pixel's centre each corner's share is its barycentric weight.
    struct Case {
        int x, y;
        float red, green, blue;
    };
    const Case cases[] = {
        {0, 0, 244.4f, 5.3f, 5.3f}, {22, 0, 10.6f, 239.1f, 5.3f}, {6, 6, 116.9f, 69.1f, 69.1f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(channel(c.x, c.y, 16), c.red, 1.0f) << c.x << "," << c.y;
        EXPECT_NEAR(channel(c.x, c.y, 8), c.green, 1.0f) << c.x << "," << c.y;
        EXPECT_NEAR(channel(c.x, c.y, 0), c.blue, 1.0f) << c.x << "," << c.y;
    }
}

TEST(PixelCanvas, DrawsIntoAttachedPixelsRowByRowAndNotPastTheirWidth) {
    // Rows of 8 pixels with 4 more of padding after each, as a locked texture may have.
    std::vector<uint32_t> memory(12 * 4, 0x12345678u);
    PixelCanvas canvas;
    // The last argument is the distance between rows in bytes, here 12 pixels of 4 bytes, while
    // the size counts pixels. Mixing the two units would put every row after the first in the
    // wrong place.
    canvas.Attach(memory.data(), {8, 4}, 12 * 4);
    canvas.Clear(kBlack);
    canvas.DrawTriangles(std::vector<SDL_Vertex>{V(-50, -50), V(50, -50), V(0, 50)},
                         std::vector<int>{0, 1, 2}, nullptr);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(memory[static_cast<size_t>(y * 12 + x)], x < 8 ? 0xFFFFFFFFu : 0x12345678u)
                << x << "," << y;
        }
    }
    // Null memory makes the canvas zero by zero whatever size is passed. The two calls after it
    // have nothing to compare; they have to return without touching memory.
    canvas.Attach(nullptr, {8, 4}, 48);
    EXPECT_EQ(canvas.Size(), glm::ivec2(0));
    canvas.Clear(kWhite);
    canvas.FillConvex(std::vector<SDL_Vertex>{V(0, 0), V(8, 0), V(8, 4)});
}

}  // namespace
}  // namespace engine
