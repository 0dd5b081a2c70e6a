/*
 * Checks how shapes become triangle meshes, mostly through areas and properties of parts instead
 * of exact vertices, so the subdivision may change without breaking the tests. A mesh carries
 * alternative parts for the same shape, and the placement and tint decide which are drawn; tests
 * therefore filter parts through Uses, or through DrawnArea, before judging them. Curves are
 * allowed to fall short of their true area by an amount tied to the tolerance in pixels. The last
 * tests call the triangulating helpers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>

#include "MeshTestHelpers.h"
#include "engine/sdl/MeshCache.h"
#include "engine/sdl/PolygonTriangulator.h"
#include "engine/sdl/Tessellator.h"

namespace engine::testing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Wraps one shape in a drawing of its own. The scale sets how finely curves are cut, and it
// matters little to shapes with straight edges.
ShapeMesh Build(const Shape& shape, float pixelsPerUnit = 100.0f) {
    return Tessellator::Build(Drawing{{shape}}, pixelsPerUnit);
}

TEST(Tessellator, FilledShapesCoverTheirAreaAtEveryLevelOfDetail) {
    struct Case {
        const char* name;
        Shape shape;
        float area;
        // Together with the tolerance this bounds the lost area. The ring has edges of radius 1
        // and 0.75, so 2 * pi * 1.75 = 3.5 * pi; the four corners of the rounded box make up one
        // circle of radius 0.5, so pi. The ellipse's 4.4 is a little more than its real edge of
        // about 4.29.
        float curvedEdge;  // length of the edge that chords cut short
    };
    const Case cases[] = {
        {"circle", Shape::Circle({0.3f, -0.2f}, 0.5f, Color::White()), kPi * 0.25f, kPi},
        {"ellipse", Shape::Ellipse({0, 0}, {2.0f, 0.5f}, Color::White(), 30.0f), kPi * 0.25f, 4.4f},
        {"box", Shape::Box({0, 0}, {2.0f, 1.0f}, Color::White(), 10.0f), 2.0f, 0.0f},
        {"rounded box", Shape::RoundedBox({0, 0}, {2.0f, 1.0f}, 0.5f, Color::White()),
         2.0f - (4.0f - kPi) * 0.25f, kPi},
        {"capsule", Shape::Capsule({-1, 0}, {1, 0}, 1.0f, Color::White()), 2.0f + kPi * 0.25f, kPi},
        {"triangle", Shape::Polygon({{0, 0}, {2, 0}, {0, 1}}, Color::White()), 1.0f, 0.0f},
        // An L, concave: ear clipping must not cover the notch.
        {"concave", Shape::Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, Color::White()), 3.0f,
         0.0f},
        {"ring", Shape::Ring({0, 0}, 1.0f, 0.25f, Color::White()), kPi * (1.0f - 0.5625f), 3.5f * kPi},
        {"half ring", Shape::Arc({0, 0}, 1.0f, 0.25f, 0.0f, 180.0f, Color::White()),
         kPi * (1.0f - 0.5625f) / 2, 1.75f * kPi},
    };
    for (const Case& c : cases) {
        for (const float pixelsPerUnit : {8.0f, 100.0f, 2000.0f}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(pixelsPerUnit));
            const ShapeMesh mesh = Build(c.shape, pixelsPerUnit);
            // Upright and turned placements can draw different parts of the mesh, so both are
            // measured. A rotation keeps areas, so the same expected value serves for each.
            for (const Affine2D& placement : {Affine2D{}, Affine2D::Rotation(33.0f)}) {
                // Chords stray inside curves by at most the tolerance, in drawing units.
                const float slack = c.curvedEdge * Tessellator::kTolerancePixels / pixelsPerUnit;
                const float drawn = DrawnArea(mesh, placement);
                EXPECT_LE(drawn, c.area + 1e-4f);
                EXPECT_GE(drawn, c.area - slack - 1e-4f);
            }
        }
    }
}

TEST(Tessellator, CurvesGetMoreSegmentsTheLargerTheyAreShown) {
    EXPECT_EQ(Tessellator::CircleSegments(0.1f), Tessellator::CircleSegments(1.0f)) << "a floor for dots";
    EXPECT_LT(Tessellator::CircleSegments(10.0f), Tessellator::CircleSegments(100.0f));
    // Even an enormous circle stays within 128 segments, which bounds the size of a mesh.
    EXPECT_LE(Tessellator::CircleSegments(1e6f), 128);
    const Shape circle = Shape::Circle({0, 0}, 0.5f, Color::White());
    EXPECT_LT(Build(circle, 20.0f).TriangleCount(), Build(circle, 500.0f).TriangleCount());
    // Levels stop at both ends, at 0 for tiny scales and at kLevels - 1 for huge ones, so an
    // extreme zoom still gives a valid level.
    EXPECT_EQ(MeshCache::Level(0.5f), 0);
    EXPECT_EQ(MeshCache::Level(100.0f), 7);
    EXPECT_EQ(MeshCache::Level(1e9f), MeshCache::kLevels - 1);
}

TEST(Tessellator, ARoundedBoxStretchedOnScreenKeepsRoundCorners) {
    // A square box with corners of a quarter of its side, drawn four times as wide as tall.
    const ShapeMesh mesh = Build(Shape::RoundedBox({0, 0}, {1, 1}, 0.25f, Color::White()));
    // On screen the box is 400 by 100 pixels, so a quarter of the shorter side is 25. In the units
    // of the drawing that is 25 / 400 = 0.0625 across and 25 / 100 = 0.25 down: the corner has to
    // be squeezed in x to look round.
    const Affine2D stretch = Affine2D::Scaling({400.0f, 100.0f});
    for (const MeshPart& part : mesh.parts) {
        // Parts for turned placements are passed over, because the stretch has no rotation and the
        // corner radii are checked on the others.
        if (part.use == MeshPartUse::Turned) {
            continue;
        }
        ASSERT_TRUE(part.rounded);
        const glm::vec2 radii = part.CornerRadii(stretch);
        EXPECT_NEAR(radii.x * 400.0f, 25.0f, 1e-3f) << "a quarter of the shorter drawn side";
        EXPECT_NEAR(radii.y * 100.0f, 25.0f, 1e-3f) << "the same on screen along both axes";
    }
    // Every drawn point lies inside the stretched box, the corners cut by circles of 25 pixels.
    const std::vector<glm::vec2> placed = mesh.Placed(stretch);
    for (const MeshPart& part : mesh.parts) {
        if (!ShapeMesh::Uses(part, stretch)) {
            continue;
        }
        for (uint32_t i = part.firstVertex; i < part.firstVertex + part.vertexCount; ++i) {
            const glm::vec2 p = placed[i];
            // Half the box is 200 by 50; taking off the radius of 25 leaves the inner rectangle of
            // 175 by 25. A point is inside the rounded box when it lies within 25 of that
            // rectangle. A square corner at 200,50 would be about 35.4 away and fail.
            const glm::vec2 inner = glm::clamp(p, glm::vec2(-175.0f, -25.0f), glm::vec2(175.0f, 25.0f));
            EXPECT_LE(glm::distance(p, inner), 25.0f + 1e-3f);
        }
    }
}

TEST(Tessellator, OutlinesLieOutsideTheShapeAsUnderlayWhenOpaqueOrRingWhenNot) {
    const float side = 1.0f;
    const float width = 0.1f;
    const Shape box = Shape::Box({0, 0}, {side, side}, Color::White()).WithOutline(Color::Black(), width);
    const ShapeMesh mesh = Build(box);
    // The outline adds its width on both sides, so the box grows to 1.2 by 1.2, an area of 1.44.
    // The opaque drawing then sums to 2.44, because the fill lies over the underlay and is counted
    // as well; the see-through one stays at 1.44.
    const float grown = (side + 2 * width) * (side + 2 * width);
    // Opaque: the outline colour under the whole grown box, the fill over it.
    EXPECT_NEAR(DrawnArea(mesh, Affine2D{}), grown + side * side, 1e-4f);
    // See-through: the fill and a ring around it, which never overlap.
    EXPECT_NEAR(DrawnArea(mesh, Affine2D{}, Color::White().WithAlpha(0.5f)), grown, 1e-4f);
    int underlays = 0;
    int rings = 0;
    for (const MeshPart& part : mesh.parts) {
        underlays += part.outline == OutlineRole::Underlay ? 1 : 0;
        rings += part.outline == OutlineRole::Ring ? 1 : 0;
    }
    // The mesh holds both kinds of outline at once, and the choice is made when drawing, so a
    // change of tint needs no new mesh.
    EXPECT_EQ(underlays, 1);
    EXPECT_EQ(rings, 1);
}

TEST(Tessellator, UprightBoxesAreRectanglesAndTurnedOnesConvexRings) {
    const ShapeMesh mesh = Build(Shape::RoundedBox({0, 0}, {2, 1}, 0.2f, Color::White()));
    // The pointers lead into the parts of the mesh above, which outlives them and is not changed.
    auto drawnParts = [&](const Affine2D& placement) {
        std::vector<const MeshPart*> parts;
        for (const MeshPart& part : mesh.parts) {
            if (ShapeMesh::Uses(part, placement)) {
                parts.push_back(&part);
            }
        }
        return parts;
    };
    // The negative scale mirrors the box but leaves its sides along the axes, so it still counts
    // as upright.
    const auto upright = drawnParts(Affine2D::Scaling({50.0f, -50.0f}));
    ASSERT_EQ(upright.size(), 2u);
    EXPECT_TRUE(upright[0]->rectangles);
    // Three rectangles of four corners each.
    EXPECT_EQ(upright[0]->vertexCount, 12u) << "a middle column and two sides";
    const auto turned = drawnParts(Affine2D::Rotation(20.0f));
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_TRUE(turned[0]->convexRing);
    // A backend that fills rings whole uses the ring however the box lies.
    for (const Affine2D& placement : {Affine2D::Scaling({50.0f, -50.0f}), Affine2D::Rotation(20.0f)}) {
        int drawn = 0;
        for (const MeshPart& part : mesh.parts) {
            // The third argument stands for a backend that can fill a convex ring. With it set,
            // the upright placement has to give up its rectangles, and one part alone is drawn.
            if (ShapeMesh::Uses(part, placement, true)) {
                ++drawn;
                EXPECT_TRUE(part.convexRing);
            }
        }
        EXPECT_EQ(drawn, 1);
    }
}

TEST(Tessellator, BandsBetweenConvexOutlinesAreMarkedForBackendsThatFillThemWhole) {
    // The point at 0,0 dents the top edge between 1,1 and -1,1, which makes the polygon concave,
    // so its outline must not be marked as a band.
    const std::vector<glm::vec2> notch{{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}};
    struct Case {
        std::string name;
        Shape shape;
        bool band;
    };
    // The quarter arc is refused because its ends do not meet, though both of its edges are round.
    const Case cases[] = {
        {"a ring", Shape::Ring({0, 0}, 1.0f, 0.2f, Color::White()), true},
        {"a quarter arc", Shape::Arc({0, 0}, 1.0f, 0.2f, 0.0f, 90.0f, Color::White()), false},
        {"a circle's outline", Shape::Circle({0, 0}, 1.0f, Color::White()).WithOutline(Color::Black(), 0.1f),
         true},
        {"a notched polygon's outline",
         Shape::Polygon(notch, Color::White()).WithOutline(Color::Black(), 0.1f), false},
    };
    for (const Case& c : cases) {
        const ShapeMesh mesh = Build(c.shape);
        int bands = 0;
        for (const MeshPart& part : mesh.parts) {
            if (part.convexBand) {
                ++bands;
                // Outer and inner corners in turn, as many of each.
                EXPECT_EQ(part.vertexCount % 2, 0u) << c.name;
            }
        }
        EXPECT_EQ(bands, c.band ? 1 : 0) << c.name;
    }
}

// A convex ring of n points needs n - 2 triangles, so 12 points give 10 triangles and 30 indices.
// The lowest y, -10, is at k = 9, and the base of 100 passed in is added to each index, so the
// first is 109.
TEST(Tessellator, ZigzagStartsAtTheTopAndCoversAConvexRing) {
    std::vector<glm::vec2> ring;
    for (int k = 0; k < 12; ++k) {
        ring.push_back(glm::vec2(std::cos(k * kPi / 6), std::sin(k * kPi / 6)) * 10.0f);
    }
    std::vector<uint32_t> indices;
    ShapeMesh::Zigzag(ring.data(), 12, true, 100, indices);
    ASSERT_EQ(indices.size(), 30u);
    EXPECT_EQ(indices[0], 100u + 9) << "the point with the smallest y comes first";
    float area = 0.0f;
    for (size_t i = 0; i < indices.size(); i += 3) {
        // Taking the base off again turns each index back into a position in the ring.
        area += TriangleArea(ring[indices[i] - 100], ring[indices[i + 1] - 100], ring[indices[i + 2] - 100]);
    }
    // SignedArea2 gives twice the area, hence the halving; for this twelve-sided ring of radius 10
    // the area is 300. Unsigned triangle areas reach that sum when they cover the ring without
    // overlapping.
    EXPECT_NEAR(area, PolygonTriangulator::SignedArea2(ring) / 2, 1e-3f);
}

TEST(Tessellator, APolygonThatCrossesItselfStillGetsTriangles) {
    // The first and third edges cross at 1,1, so the outline has no clear inside and no area is
    // checked. What is required is that the triangulation ends and yields whole triangles.
    const std::vector<glm::vec2> bowtie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    std::vector<uint32_t> indices;
    PolygonTriangulator::Triangulate(bowtie, 0, indices);
    EXPECT_FALSE(indices.empty());
    EXPECT_EQ(indices.size() % 3, 0u);
}

}  // namespace
}  // namespace engine::testing
