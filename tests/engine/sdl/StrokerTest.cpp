/*
 * Checks the triangles made for thick lines by their total area, which has a simple formula for
 * straight, tapered and closed lines. The output object is reused within a test and is cleared
 * between strokes. Corner positions are checked directly where area would not reveal a spike.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MeshTestHelpers.h"
#include "engine/sdl/Stroker.h"

namespace engine::testing {
namespace {

// Areas are summed without sign, so overlapping triangles count twice and raise the total.
float StripArea(const Stroker::Output& out) {
    float area = 0.0f;
    for (size_t i = 0; i < out.indices.size(); i += 3) {
        area += TriangleArea(out.positions[out.indices[i]], out.positions[out.indices[i + 1]],
                             out.positions[out.indices[i + 2]]);
    }
    return area;
}

TEST(Stroker, AStraightLineIsItsLengthTimesItsWidth) {
    const std::vector<glm::vec2> points = {{0, 0}, {4, 0}, {10, 0}};
    const float half = 0.5f;
    Stroker::Output out;
    // A single half width serves all the points: 0.5 on each side over a length of 10 gives an
    // area of 10.
    Stroker::Stroke(points, std::span<const float>(&half, 1), false, out);
    EXPECT_NEAR(StripArea(out), 10.0f, 1e-4f);
    EXPECT_EQ(out.positions.size(), 6u) << "left and right of every point";
}

TEST(Stroker, WidthsFollowThePointsAndRepeatsAreDropped) {
    const std::vector<glm::vec2> points = {{0, 0}, {0, 0}, {10, 0}, {10, 0}};
    // The 9s belong to the repeated points and must vanish with them. From half width 1 to 0 over
    // 10 units, the area is (2 + 0) / 2 * 10 = 10.
    const std::vector<float> halves = {1.0f, 9.0f, 0.0f, 9.0f};
    Stroker::Output out;
    Stroker::Stroke(points, halves, false, out);
    ASSERT_EQ(out.kept, (std::vector<uint32_t>{0, 2}));
    EXPECT_NEAR(StripArea(out), 10.0f, 1e-4f) << "a taper from 2 wide to a point";
    out.Clear();
    Stroker::Stroke(std::vector<glm::vec2>{{1, 1}, {1, 1}}, halves, false, out);
    EXPECT_TRUE(out.indices.empty()) << "one distinct point draws nothing";
}

TEST(Stroker, ClosedCornersMeetAndSharpTurnsDoNotSpike) {
    const std::vector<glm::vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const float half = 1.0f;
    Stroker::Output out;
    Stroker::Stroke(square, std::span<const float>(&half, 1), true, out);
    // With one unit on each side of the path, the frame lies between squares of side 12 and 8, so
    // 144 - 64 = 80.
    EXPECT_NEAR(StripArea(out), 12.0f * 12.0f - 8.0f * 8.0f, 1e-3f) << "mitred corners close the frame";

    const std::vector<glm::vec2> hairpin = {{0, 0}, {10, 0}, {0, 0.5f}};
    out.Clear();
    Stroker::Stroke(hairpin, std::span<const float>(&half, 1), false, out);
    // Each point has two positions, so 2 and 3 belong to the middle one. The line nearly doubles
    // back there, and an unlimited mitre would reach very far.
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_LE(glm::distance(out.positions[i], hairpin[1]), Stroker::kMiterLimit * half + 1e-4f);
    }
}

}  // namespace
}  // namespace engine::testing
