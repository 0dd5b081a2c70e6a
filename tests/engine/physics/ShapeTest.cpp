/*
 * Checks how collider outlines become Box2D shapes and whether those shapes cover what they
 * should. The ShapeCutting tests call the builder directly and measure the convex chunks it
 * returns. The Shapes tests go through real objects: they add a collider, step where a change has
 * to take effect, and then ask about points just inside and just outside the expected edge, or let
 * balls run into it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace engine::testing {
namespace {

using physics2d::ShapeBuilder;
using Outline = std::vector<glm::vec2>;

// Sums the cross products of neighbouring corners, wrapping from the last to the first. The result
// is signed: the unit square gives 1 when listed counterclockwise and -1 when listed clockwise, so
// a chunk wound the wrong way lowers a total instead of adding to it.
float Area(const Outline& chunk) {
    float twice = 0.0f;
    for (size_t i = 0; i < chunk.size(); ++i) {
        const glm::vec2& a = chunk[i];
        const glm::vec2& b = chunk[(i + 1) % chunk.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return 0.5f * twice;
}

// Asks for a strict left turn at each corner, so clockwise chunks and collinear corners fail too.
// At the inner corner (1, 1) of the letter L below, the edges (-1, 0) and (0, 1) give -1, and the
// answer is false.
bool Convex(const Outline& chunk) {
    for (size_t i = 0; i < chunk.size(); ++i) {
        const glm::vec2 e1 = chunk[(i + 1) % chunk.size()] - chunk[i];
        const glm::vec2 e2 = chunk[(i + 2) % chunk.size()] - chunk[(i + 1) % chunk.size()];
        if (e1.x * e2.y - e1.y * e2.x <= 0.0f) {
            return false;
        }
    }
    return true;
}

// Lists the corners counterclockwise from (radius, 0), so Area is positive. Twelve corners at
// radius 1 enclose an area of 3, not pi.
Outline Circle(int corners, float radius) {
    Outline points;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

TEST(ShapeCutting, OutlinesBecomeConvexChunksThatBox2DAccepts) {
    struct Case {
        const char* name;
        Outline outline;
        float area;
        // Only a lower bound, since the same outline can be cut in more than one valid way.
        size_t atLeast;
    };
    Outline clockwiseSquare{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Outline letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Without the doubled (0, 0), the near copy of (1, 0) and the midpoint (0.5, 1) on the top
    // edge, this is the unit square.
    Outline withRepeats{{0, 0}, {0, 0}, {1, 0}, {1, 0.0001f}, {1, 1}, {0.5f, 1}, {0, 1}};
    const float twelveGon = Area(Circle(12, 1.0f));
    const Case cases[] = {
        {"a convex outline stays whole", {{0, 0}, {1, 0}, {0, 1}}, 0.5f, 1},
        {"either winding", clockwiseSquare, 1.0f, 1},
        {"a concave outline is cut", letterL, 3.0f, 2},
        {"more than eight corners are split", Circle(12, 1.0f), twelveGon, 2},
        {"repeated and collinear corners go", withRepeats, 1.0f, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto chunks = ShapeBuilder::ConvexChunks(test.outline);
        EXPECT_GE(chunks.size(), test.atLeast);
        float total = 0.0f;
        for (const Outline& chunk : chunks) {
            // Eight is Box2D's limit for the corners of one polygon.
            EXPECT_LE(chunk.size(), 8u);
            EXPECT_TRUE(Convex(chunk));
            total += Area(chunk);
        }
        // A gap between chunks would lower the total and an overlap would raise it.
        EXPECT_NEAR(total, test.area, 1e-4f);
    }
}

TEST(ShapeCutting, OutlinesWithoutAreaGiveNothing) {
    // In turn: no points, a single line, three points in a row, a triangle with an area of only
    // 0.0000005, and a corner that is not a number.
    const Outline degenerate[] = {
        {},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}},
        {{0, 0}, {0.001f, 0}, {0, 0.001f}},
        {{0, 0}, {NAN, 1}, {1, 0}},
    };
    for (const Outline& outline : degenerate) {
        EXPECT_TRUE(ShapeBuilder::ConvexChunks(outline).empty());
    }
}

class Shapes : public PhysicsTest {};

// Points are asked for right after the collider is added, with no step between, so a new shape
// must answer at once. For the circle, (0.7, 0.7) is about 0.99 from the centre and (0.8, 0.8)
// about 1.13, either side of the radius 1.
TEST_F(Shapes, EachColliderCoversItsOutline) {
    struct Probe {
        glm::vec2 point;
        bool inside;
    };
    struct Case {
        const char* name;
        std::function<Collider2D*(GameObject*)> make;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"circle",
         [](GameObject* o) { return o->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 1.0f}); },
         {{{0.7f, 0.7f}, true}, {{0.8f, 0.8f}, false}}},
        {"box with an offset",
         [](GameObject* o) {
             return o->AddComponent<BoxCollider2D>(
                 BoxColliderDef{.size = {2.0f, 1.0f}, .offset = {1.0f, 0.0f}});
         },
         {{{1.9f, 0.4f}, true}, {{-0.1f, 0.0f}, false}}},
        {"vertical capsule",
         [](GameObject* o) {
             // The caps are half circles of radius 0.5 around y = 1 and y = -1. The point (0.45,
             // 1.45) lies within the capsule's bounding box but 0.64 from the upper centre, so a
             // plain box would fail here.
             return o->AddComponent<CapsuleCollider2D>(CapsuleColliderDef{.size = {1.0f, 3.0f}});
         },
         {{{0.0f, 1.45f}, true}, {{0.45f, 1.45f}, false}, {{0.45f, 0.0f}, true}}},
        {"horizontal capsule",
         [](GameObject* o) {
             return o->AddComponent<CapsuleCollider2D>(
                 CapsuleColliderDef{.size = {3.0f, 1.0f}, .direction = CapsuleDirection::Horizontal});
         },
         {{{1.45f, 0.0f}, true}, {{1.45f, 0.45f}, false}}},
        {"concave polygon",
         [](GameObject* o) {
             return o->AddComponent<PolygonCollider2D>(
                 PolygonColliderDef{.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}});
         },
         {{{0.5f, 1.5f}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* object = Make(test.name, {0.0f, 0.0f});
        Collider2D* collider = test.make(object);
        for (const Probe& probe : test.probes) {
            EXPECT_EQ(collider->OverlapPoint(probe.point), probe.inside)
                << probe.point.x << ", " << probe.point.y;
        }
        Destroy(object);
        Steps(1);
    }
}

TEST_F(Shapes, AnObjectsScaleSizesItsCollider) {
    GameObject* object = Make("Scaled", {0.0f, 0.0f});
    object->GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    // Scale applies to the offset as well as the size: the centre moves to x = 2, and the box
    // covers x from 1 to 3 and y from -0.25 to 0.25. Back at scale 1 it covers x from 0.5 to 1.5.
    auto* box =
        object->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 1.0f}, .offset = {1.0f, 0.0f}});
    EXPECT_TRUE(box->OverlapPoint({2.9f, 0.2f}));
    EXPECT_FALSE(box->OverlapPoint({2.9f, 0.3f}));
    object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Steps(1);
    EXPECT_TRUE(box->OverlapPoint({1.4f, 0.45f}));
    EXPECT_FALSE(box->OverlapPoint({2.9f, 0.2f}));
}

// A size animation on a moving body (a pickup popping in) resizes its shapes every step: the new
// size counts at once for queries, spin and mass, as for a body made at that size, and a size
// with no area leaves nothing to touch until it grows back.
TEST_F(Shapes, AResizedBodyIsAsIfMadeAtItsNewSize) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> addCollider;
        glm::vec2 onlyWhenGrown;  // inside the shape at scale 2, outside it at scale 1
    };
    const Case cases[] = {
        {"circle",
         [](GameObject* object) {
             // The right edge is at 0.7 for scale 1 and at 1.4 for scale 2, with the query point
             // at 1.2 in between.
             object->AddComponent<CircleCollider2D>(
                 CircleColliderDef{.radius = 0.5f, .offset = {0.2f, 0.0f}});
         },
         {1.2f, 0.0f}},
        {"box", [](GameObject* object) { object->AddComponent<BoxCollider2D>(); }, {0.8f, 0.8f}},
        {"concave outline",
         [](GameObject* object) {
             // At scale 2 the notched top edge passes x = 0.8 at a height of 0.86, just above the
             // query point; at scale 1 the whole outline ends at x = 0.5.
             object->AddComponent<PolygonCollider2D>(PolygonColliderDef{
                 .points = {{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.15f}, {-0.5f, 0.5f}}});
         },
         {0.8f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.LoadNow(0);
        // The scale is set before the collider is added, so the body made at scale 2 never had
        // another size and can serve as the yardstick.
        auto makeBody = [&c](const std::string& name, glm::vec2 at, float scale) {
            GameObject* object = Make(name, at);
            object->GetTransform().SetLocalScale({scale, scale, 1.0f});
            auto* body =
                object->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 2.0f, .gravityScale = 0.0f});
            c.addCollider(object);
            return body;
        };
        Rigidbody2D* grown = makeBody("Grown", {0.0f, 0.0f}, 1.0f);
        // Twenty units away, so the two never touch and queries near the origin find only the
        // grown one.
        Rigidbody2D* made = makeBody("Made", {20.0f, 0.0f}, 2.0f);
        Steps(1);
        EXPECT_EQ(Physics2D::OverlapPoint(c.onlyWhenGrown), nullptr);
        grown->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        Steps(1);
        ASSERT_NE(Physics2D::OverlapPoint(c.onlyWhenGrown), nullptr);
        EXPECT_EQ(Physics2D::OverlapPoint(c.onlyWhenGrown)->Name(), "Grown");
        EXPECT_EQ(grown->Mass(), 2.0f);
        // Equal impulses give equal spin only if the moments of inertia agree. At a fixed mass,
        // inertia grows with the square of the size, so a stale value from scale 1 would spin the
        // body four times as fast.
        grown->AddTorque(3.0f, ForceMode2D::Impulse);
        made->AddTorque(3.0f, ForceMode2D::Impulse);
        Steps(1);
        EXPECT_NEAR(grown->AngularVelocity(), made->AngularVelocity(),
                    1e-3f * std::abs(made->AngularVelocity()));
        EXPECT_NEAR(grown->WorldCenterOfMass().x, made->WorldCenterOfMass().x - 20.0f, 1e-4f);
        // Stops and straightens the body so that the fixed query point again meets an unturned
        // shape.
        grown->SetAngularVelocity(0.0f);
        grown->SetRotation(0.0f);
        grown->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        Steps(1);
        // This point was inside each of the shapes at both scales, so a leftover shape would be
        // found.
        EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.1f}), nullptr) << "no area, nothing to touch";
        grown->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        Steps(1);
        EXPECT_NE(Physics2D::OverlapPoint(c.onlyWhenGrown), nullptr);
    }
}

TEST_F(Shapes, AnEdgeChainStopsBallsFromBothSides) {
    GameObject* rim = Make("Rim", {0.0f, 0.0f});
    rim->AddComponent<EdgeCollider2D>(EdgeColliderDef{.points = {{0.0f, -3.0f}, {0.0f, 0.0f}, {0.0f, 3.0f}}});
    GameObject* left = Ball("Left", {-2.0f, 0.0f});
    GameObject* right = Ball("Right", {2.0f, 0.0f});
    left->GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
    right->GetComponent<Rigidbody2D>()->SetVelocity({-5.0f, 0.0f});
    // Fifty steps make a second, so without the chain the balls would travel 4 units and end on
    // each other's side. They strike at (0, 0), where two segments join, yet each must report one
    // enter only.
    Steps(40);
    EXPECT_LT(left->GetTransform().Position().x, 0.0f);
    EXPECT_GT(right->GetTransform().Position().x, 0.0f);
    EXPECT_EQ(Count("Left CollisionEnter Rim"), 1);
    EXPECT_EQ(Count("Right CollisionEnter Rim"), 1);
}

TEST_F(Shapes, ABadOutlineIsLoggedAndTouchesNothing) {
    LogCapture log;
    GameObject* object = Make("Flat", {0.0f, 0.0f});
    auto* flat = object->AddComponent<PolygonCollider2D>(PolygonColliderDef{.points = {{0, 0}, {1, 0}}});
    EXPECT_TRUE(log.Contains("needs three points"));
    EXPECT_TRUE(log.Contains("no area"));
    EXPECT_FALSE(flat->OverlapPoint({0.5f, 0.0f}));
    // Placed across the line between the two points, where any shape built from them would be hit.
    Ball("Ball", {0.5f, 0.0f});
    Steps(2);
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
}  // namespace engine::testing
