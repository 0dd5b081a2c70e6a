/*
 * These tests check which part of an image a partial fill leaves visible. CutRect asks ImageFill
 * for the shown regions of a 2 x 1 rect, clips the rect's two triangles against each region and
 * adds up what remains. The result is checked in two independent ways: Shows tests single points
 * against the half-planes, while the area comes from the clipped triangles.
 */
#include <gtest/gtest.h>

#include <string>

#include "MeshTestHelpers.h"
#include "engine/sdl/ImageFill.h"

namespace engine::testing {
namespace {

// The shown area of a 2 x 1 rect from (0, 0), cut as two triangles, and whether a point is shown.
struct Cut {
    // The sum over all regions equals the shown area only as long as the regions do not overlap;
    // an overlap would be counted twice.
    float area = 0.0f;
    ImageFill::Regions regions{};

    // A point is shown when at least one region holds it, and a region holds it when it lies on
    // the inner side of all its planes. Points exactly on an edge count as inside. With no regions
    // nothing is shown, but a region without planes would show everything.
    bool Shows(glm::vec2 point) const {
        for (int r = 0; r < regions.count; ++r) {
            const ImageFill::Region& region = regions.regions[static_cast<size_t>(r)];
            bool inside = true;
            for (int p = 0; p < region.count; ++p) {
                const ImageFill::HalfPlane& plane = region.planes[static_cast<size_t>(p)];
                inside = inside && glm::dot(plane.normal, point) <= plane.offset;
            }
            if (inside) {
                return true;
            }
        }
        return false;
    }
};

Cut CutRect(FillMethod method, FillOrigin origin, float amount, bool clockwise) {
    const Rect rect{{0, 0}, {2, 1}};
    Cut cut;
    cut.regions = ImageFill::Shown(method, origin, amount, clockwise, rect);
    // The rect is split along the diagonal from 0, 0 to 2, 1 into two triangles of area 1 each, so
    // a full fill gives 2.
    const std::array<glm::vec2, 3> triangles[2] = {{glm::vec2{0, 0}, {2, 0}, {2, 1}},
                                                   {glm::vec2{0, 0}, {2, 1}, {0, 1}}};
    std::array<glm::vec2, ImageFill::kMaxClipped> out{};
    for (const auto& triangle : triangles) {
        for (int r = 0; r < cut.regions.count; ++r) {
            const int count = ImageFill::Clip(triangle, cut.regions.regions[static_cast<size_t>(r)], out);
            // The clipped polygon is summed as a fan around its first corner: five corners give
            // three triangles, for k = 1, 2 and 3. When fewer than three corners are left the loop
            // does not run and the triangle adds nothing.
            for (int k = 1; k + 1 < count; ++k) {
                cut.area +=
                    TriangleArea(out[0], out[static_cast<size_t>(k)], out[static_cast<size_t>(k + 1)]);
            }
        }
    }
    return cut;
}

TEST(ImageFill, TheShownPartFollowsMethodOriginAmountAndDirection) {
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        glm::vec2 shown;
        glm::vec2 hidden;
    };
    // The two points lie on either side of the expected edge. A quarter bar from the left ends at
    // x = 0.5, between 0.2 and 0.7; from the right it ends at 1.5. The dial turns about the centre
    // 1, 0.5, so a clockwise quarter from the top is the upper right quarter, and from the bottom
    // the lower left one.
    const Case cases[] = {
        {"bar from the left",
         FillMethod::Horizontal,
         FillOrigin::Start,
         0.25f,
         true,
         {0.2f, 0.5f},
         {0.7f, 0.5f}},
        {"bar from the right",
         FillMethod::Horizontal,
         FillOrigin::End,
         0.25f,
         true,
         {1.8f, 0.5f},
         {1.3f, 0.5f}},
        {"bar from the bottom",
         FillMethod::Vertical,
         FillOrigin::Start,
         0.4f,
         true,
         {1.0f, 0.1f},
         {1.0f, 0.6f}},
        {"bar from the top", FillMethod::Vertical, FillOrigin::End, 0.4f, true, {1.0f, 0.9f}, {1.0f, 0.4f}},
        {"dial, quarter clockwise from the top",
         FillMethod::Radial,
         FillOrigin::Start,
         0.25f,
         true,
         {1.6f, 0.8f},
         {0.4f, 0.8f}},
        {"dial, quarter the other way",
         FillMethod::Radial,
         FillOrigin::Start,
         0.25f,
         false,
         {0.4f, 0.8f},
         {1.6f, 0.8f}},
        {"dial past half a turn",
         FillMethod::Radial,
         FillOrigin::Start,
         0.75f,
         true,
         {0.4f, 0.2f},
         {0.4f, 0.8f}},
        {"dial from the bottom",
         FillMethod::Radial,
         FillOrigin::End,
         0.25f,
         true,
         {0.4f, 0.2f},
         {1.6f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Cut cut = CutRect(c.method, c.origin, c.amount, c.clockwise);
        EXPECT_TRUE(cut.Shows(c.shown));
        EXPECT_FALSE(cut.Shows(c.hidden));
        if (c.method != FillMethod::Radial) {
            // A bar's area grows evenly with the amount: a quarter of the 2 x 1 rect is 0.5.
            EXPECT_NEAR(cut.area, 2.0f * c.amount, 1e-4f);
        }
    }
    // A radial sweep over a rect that is not square covers the corners' share, not the angle's.
    EXPECT_NEAR(CutRect(FillMethod::Radial, FillOrigin::Start, 0.5f, true).area, 1.0f, 1e-4f);
    // Just short of a full turn only a sliver of about 0.0008 beside the top is hidden, so the
    // area must come out near the full 2. This catches a sweep that collapses or is counted twice
    // close to its end.
    EXPECT_NEAR(CutRect(FillMethod::Radial, FillOrigin::Start, 0.999f, true).area, 2.0f, 0.01f);
}

TEST(ImageFill, AnEmptyFillShowsNothing) {
    // An empty bar must yield no region at all, whereas for the dial only the clipped area has to
    // be zero, and exactly so.
    EXPECT_EQ(CutRect(FillMethod::Horizontal, FillOrigin::Start, 0.0f, true).regions.count, 0);
    EXPECT_EQ(CutRect(FillMethod::Radial, FillOrigin::Start, 0.0f, true).area, 0.0f);
}

}  // namespace
}  // namespace engine::testing
