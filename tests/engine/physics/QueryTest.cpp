#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine::testing {
namespace {

class Queries : public PhysicsTest {
protected:
    Collider2D* Circle(const std::string& name, const glm::vec2& position, float radius, int layer = 0,
                       bool trigger = false) {
        GameObject* object = Make(name, position);
        object->SetLayer(layer);
        return object->AddComponent<CircleCollider2D>(
            CircleColliderDef{.radius = radius, .isTrigger = trigger});
    }

    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const Collider2D* collider : colliders) {
            names.push_back(collider->Name());
        }
        return names;
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit2D& hit : hits) {
            names.push_back(hit.collider->Name());
        }
        return names;
    }
};

using Names_ = std::vector<std::string>;

TEST_F(Queries, OverlapsComeNearestFirstThenInCreationOrder) {
    Circle("Far", {3.0f, 0.0f}, 0.5f);
    Circle("TieSecond", {0.0f, -2.0f}, 0.5f);
    Circle("Near", {1.0f, 0.0f}, 0.5f);
    Circle("TieFirst", {0.0f, 2.0f}, 0.5f);  // made later, but "TieSecond" was made first
    Circle("Outside", {9.0f, 0.0f}, 0.5f);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 3.0f)),
              (Names_{"Near", "TieSecond", "TieFirst", "Far"}));
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f)->Name(), "Near");
    EXPECT_EQ(Physics2D::OverlapCircle({20.0f, 0.0f}, 1.0f), nullptr);
}

TEST_F(Queries, OverlapsFilterByLayerAndNeverSeeSwitchedOffColliders) {
    Circle("Player", {0.0f, 0.0f}, 0.5f, 8);
    Circle("Item", {0.5f, 0.0f}, 0.5f, 9, true);
    Collider2D* off = Circle("Off", {0.2f, 0.0f}, 0.5f, 8);
    off->SetEnabled(false);
    Circle("Hidden", {0.3f, 0.0f}, 0.5f, 8)->GetGameObject().SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)), (Names_{"Player", "Item"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, 1u << 9)), Names_{"Item"});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.7f, 0.0f})), (Names_{"Item"}));
    off->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.15f, 0.0f}, 1u << 8)), (Names_{"Off", "Player"}));
}

TEST_F(Queries, AWideCircleFindsWhatLiesWhollyInsideOnceAndWhatReachesInExactly) {
    // Wholly inside: a chain of several links and a concave outline of several chunks, each once.
    Make("Chain", {0.0f, 0.0f})
        ->AddComponent<EdgeCollider2D>(
            EdgeColliderDef{.points = {{-1.0f, -1.0f}, {0.0f, -1.5f}, {1.0f, -1.0f}}});
    Make("Concave", {0.0f, 1.0f})
        ->AddComponent<PolygonCollider2D>(PolygonColliderDef{
            .points = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.3f}, {-1.0f, 1.0f}}});
    // Its box pokes out of the circle but the disc itself reaches in.
    Circle("Straddling", {4.6f, 0.0f}, 0.5f);
    // Its box reaches into the circle by a corner, the disc does not.
    Circle("CornerOnly", {4.0f, 4.0f}, 1.0f);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 4.5f)),
              (Names_{"Chain", "Concave", "Straddling"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 4.0f)), (Names_{"Chain", "Concave"}));
}

// A world of a few colliders is searched collider by collider, a bigger one through the broad
// phase: the same queries must find the same colliders in the same order either way.
TEST_F(Queries, AFewCollidersAndManyAnswerAlike) {
    Circle("A", {0.0f, 0.0f}, 0.5f, 8);
    Circle("B", {1.5f, 0.5f}, 0.7f, 9, true);
    Circle("Twin1", {0.0f, 2.0f}, 0.3f, 8);
    Circle("Twin2", {0.0f, -2.0f}, 0.3f, 8);
    Make("Chain", {-2.0f, 0.0f})
        ->AddComponent<EdgeCollider2D>(
            EdgeColliderDef{.points = {{0.0f, -1.0f}, {0.5f, 0.0f}, {0.0f, 1.0f}}});
    Make("Concave", {2.0f, -2.0f})
        ->AddComponent<PolygonCollider2D>(PolygonColliderDef{
            .points = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.3f}, {-1.0f, 1.0f}}});
    GameObject* moving = Make("Moving", {-1.0f, -1.5f});
    moving->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f, .velocity = {3.0f, 0.0f}});
    moving->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.4f});
    GameObject* parked = Make("Parked", {0.5f, 0.5f});
    auto* parkedBody = parked->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
    parked->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.4f});
    Steps(1);
    parkedBody->SetEnabled(false);  // its collider stays, with no body in play
    Steps(3);
    auto answers = [] {
        std::vector<Names_> all;
        for (const glm::vec2 centre : {glm::vec2(0.0f), glm::vec2(1.0f, -1.0f), glm::vec2(-2.0f, 0.8f)}) {
            for (const float radius : {0.2f, 1.0f, 2.5f, 6.0f}) {
                for (const uint32_t mask : {~0u, 1u << 8, 1u << 9}) {
                    all.push_back(Names(Physics2D::OverlapCircleAll(centre, radius, mask)));
                }
            }
        }
        return all;
    };
    const std::vector<Names_> few = answers();
    // From the middle, 6 units around, every layer: all but the switched-off body's collider.
    EXPECT_EQ(few[9], (Names_{"A", "B", "Moving", "Twin1", "Twin2", "Chain", "Concave"}));
    for (int i = 0; i < 40; ++i) {
        Circle("Far" + std::to_string(i), {100.0f + static_cast<float>(i), 100.0f}, 0.5f, 8);
    }
    EXPECT_EQ(answers(), few);
}

TEST_F(Queries, OverlapBoxTakesItsAngle) {
    Circle("Corner", {1.2f, 1.2f}, 0.1f);
    // An upright 2 x 2 box reaches (1, 1); turned by 45 degrees its corner points along the axes.
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {2.0f, 2.0f}).empty());
    GameObject::Find("Corner")->GetTransform().SetPosition({1.35f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {2.0f, 2.0f}).empty());
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {2.0f, 2.0f}, 45.0f)), Names_{"Corner"});
}

TEST_F(Queries, ARaycastSkipsTheCollidersHoldingItsOrigin) {
    // A capsule is a box and two circles: from its middle a ray would leave through one circle.
    GameObject* capsule = Make("Capsule", {0.0f, 0.0f});
    capsule->AddComponent<CapsuleCollider2D>(
        CapsuleColliderDef{.size = {3.0f, 1.0f}, .direction = CapsuleDirection::Horizontal});
    GameObject* caster = Ball("Caster", {0.0f, 0.0f});
    Wall("Wall", {5.0f, 0.0f}, {1.0f, 4.0f});
    const RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Name(), "Wall");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit.fraction, 4.5f / Physics2D::kFarthest, 1e-6f);
    // From outside, the colliders around the origin are ordinary targets.
    const auto back = Physics2D::RaycastAll({-3.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].collider, capsule->GetComponent<Collider2D>());
    EXPECT_NEAR(back[0].fraction, 0.15f, 1e-5f);
    EXPECT_EQ(back[1].collider, caster->GetComponent<Collider2D>());
    EXPECT_NEAR(back[1].fraction, 0.25f, 1e-5f);
}

TEST_F(Queries, RaycastAllHitsTriggersNearestFirstWithinItsLength) {
    Circle("Second", {4.0f, 0.0f}, 0.5f);
    Circle("First", {2.0f, 0.0f}, 0.5f, 0, true);
    Circle("Beyond", {8.0f, 0.0f}, 0.5f);
    Circle("Aside", {3.0f, 3.0f}, 0.5f);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f}, 6.0f)), (Names_{"First", "Second"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f})),
              (Names_{"First", "Second", "Beyond"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, 1u << 3)), Names_{});
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f));
}

TEST_F(Queries, AnUnboundedRayIsExactFarAway) {
    GameObject* far = Make("Far", {0.0f, 0.0f});
    far->AddComponent<EdgeCollider2D>(EdgeColliderDef{.points = {{3000.0f, -1.0f}, {3000.0f, 1.0f}}});
    const RaycastHit2D hit = Physics2D::Raycast({0.25f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 2999.75f, 1e-3f);
}

TEST_F(Queries, ACircleCastStopsWhereTheCircleFirstTouches) {
    Wall("Wall", {5.0f, 0.0f}, {1.0f, 4.0f});
    Circle("Start", {0.0f, 0.0f}, 0.3f);
    const RaycastHit2D hit = Physics2D::CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Name(), "Wall");
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.centroid.x, 4.0f, 0.02f);
    EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // Something overlapping the circle at the start (without holding the origin) is hit at once.
    Circle("Neighbour", {0.0f, 0.9f}, 0.5f);
    const auto hits = Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f});
    EXPECT_EQ(Names(hits), (Names_{"Neighbour", "Wall"}));
    EXPECT_EQ(hits.front().distance, 0.0f);
    EXPECT_NEAR(hits.front().normal.y, -1.0f, 1e-3f);
}

// Shapes beside the cast's line: those the circle reaches are hit however little it reaches them,
// those just out of its reach are not, whichever side of the line and however turned.
TEST_F(Queries, ACircleCastHitsWhatItsEdgeGrazesAndNothingJustBeyond) {
    struct Case {
        const char* name;
        glm::vec2 at;
        float angle;
        bool hit;
    };
    // The cast runs along y = 0 with a radius of 0.5; each box is 0.4 on a side.
    const Case cases[] = {
        {"Reached", {3.0f, 0.69f}, 0.0f, true},        // its near face 0.49 from the line
        {"JustReached", {5.0f, -0.698f}, 0.0f, true},  // 0.498, below the line
        {"JustBeyond", {7.0f, 0.72f}, 0.0f, false},    // 0.52
        {"TurnedIn", {9.0f, 0.76f}, 45.0f, true},      // its corner 0.477 from the line
        {"TurnedOut", {11.0f, -0.8f}, 45.0f, false},   // its corner 0.517 from the line
        {"AtTheStart", {0.3f, 0.6f}, 0.0f, true},      // overlapped where the cast begins
    };
    for (const Case& c : cases) {
        GameObject* box = Make(c.name, c.at);
        box->GetTransform().SetRotation(glm::angleAxis(glm::radians(c.angle), glm::vec3(0.0f, 0.0f, 1.0f)));
        box->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {0.4f, 0.4f}});
    }
    Steps(1);
    Names_ expected;
    for (const Case& c : cases) {
        if (c.hit) {
            expected.push_back(c.name);
        }
    }
    Names_ found = Names(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 20.0f));
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    // Cast the other way along the line, from its far end: the same shapes.
    Names_ back = Names(Physics2D::CircleCastAll({20.0f, 0.0f}, 0.5f, {-1.0f, 0.0f}, 20.0f));
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, expected);
}

TEST_F(Queries, QueriesSeeBodiesWhereTheLastStepLeftThem) {
    GameObject* ball = Ball("Ball", {0.0f, 0.0f});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({50.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), ball->GetComponent<Collider2D>());
    ball->GetComponent<Rigidbody2D>()->SetPosition({-5.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({-5.0f, 0.0f}), ball->GetComponent<Collider2D>());
}

TEST_F(Queries, BadSizesFindNothingAndSaySo) {
    Circle("Here", {0.0f, 0.0f}, 1.0f);
    LogCapture log;
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.0f}, -1.0f).empty());
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {NAN, 1.0f}).empty());
    EXPECT_EQ(log.Count("nothing found"), 2);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

class NearestRay : public PhysicsTest {};

// The single raycast stops looking past its first hit; it must still name the same collider as
// the full list would, ties by creation order included, on short rays and on unbounded ones.
TEST_F(NearestRay, TheSingleRaycastNamesTheFirstOfTheFullList) {
    for (int i = 0; i < 12; ++i) {
        GameObject* box = Make("Box" + std::to_string(i), {2.0f + 1.5f * static_cast<float>(i), 0.0f});
        box->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {0.5f, 0.5f}});
    }
    // Two colliders whose near faces sit at the same distance: the one made first wins.
    Make("TieFirst", {40.0f, 3.0f})->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 1.0f}});
    Make("TieSecond", {40.0f, 3.2f})->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 1.0f}});
    struct Case {
        glm::vec2 origin;
        glm::vec2 direction;
        float distance;
    };
    for (const Case& c :
         {Case{{0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f}, Case{{0.0f, 0.0f}, {1.0f, 0.0f}, Physics2D::kUnbounded},
          Case{{30.0f, 0.0f}, {-1.0f, 0.0f}, Physics2D::kUnbounded},
          Case{{30.0f, 3.1f}, {1.0f, 0.0f}, Physics2D::kUnbounded},
          Case{{0.0f, 9.0f}, {1.0f, 0.0f}, Physics2D::kUnbounded}}) {
        SCOPED_TRACE(c.origin.x + 100.0f * c.origin.y + c.direction.x * 0.5f);
        const std::vector<RaycastHit2D> all = Physics2D::RaycastAll(c.origin, c.direction, c.distance);
        const RaycastHit2D first = Physics2D::Raycast(c.origin, c.direction, c.distance);
        if (all.empty()) {
            EXPECT_EQ(first.collider, nullptr);
            continue;
        }
        ASSERT_NE(first.collider, nullptr);
        EXPECT_EQ(first.collider->Name(), all.front().collider->Name());
        EXPECT_FLOAT_EQ(first.distance, all.front().distance);
    }
}

// A world of a few colliders is walked collider by collider, a bigger one through Box2D's tree:
// over a table of rays through ties, triggers, layers, a ray starting inside a collider or inside
// an edge loop, the nearest hit must be the full list's first, and both alike in either world.
TEST_F(NearestRay, NearestAndFullCastsAgreeInSmallAndLargeWorlds) {
    GameObject* arena = Make("Arena", {0.0f, 0.0f});
    arena->SetLayer(12);
    arena->AddComponent<EdgeCollider2D>(EdgeColliderDef{
        .points = {{-8.0f, -4.0f}, {8.0f, -4.0f}, {8.0f, 4.0f}, {-8.0f, 4.0f}}, .loop = true});
    Make("TieFirst", {5.0f, 0.0f})->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 1.0f}});
    Make("TieSecond", {5.0f, 0.2f})->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 1.0f}});
    GameObject* zone = Make("Zone", {2.0f, 0.0f});
    zone->SetLayer(13);
    zone->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 3.0f}, .isTrigger = true});
    Make("Holder", {-1.0f, 0.1f})->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.5f});
    Make("Hidden", {0.5f, 0.1f})
        ->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {0.2f, 2.0f}})
        ->SetEnabled(false);
    Make("Ledge", {0.0f, -3.0f})->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {2.0f, 2.0f}});
    // A ray from its middle leaves through one of its end circles: a collider holding the origin.
    Make("Capsule", {-5.0f, -1.0f})
        ->AddComponent<CapsuleCollider2D>(
            CapsuleColliderDef{.size = {3.0f, 1.0f}, .direction = CapsuleDirection::Horizontal});
    GameObject* mover = Ball("Mover", {-4.0f, 2.0f});
    mover->GetComponent<Rigidbody2D>()->SetVelocity({2.0f, -1.0f});
    Steps(3);
    struct Case {
        glm::vec2 origin;
        glm::vec2 direction;
        float distance;
        uint32_t mask;
        const char* nearest;  // what the small world's nearest hit is, or "" for none
    };
    const Case cases[] = {
        {{-1.0f, 0.1f}, {1.0f, 0.0f}, 20.0f, Physics2D::kAllLayers, "Zone"},     // starts inside Holder
        {{-1.0f, 0.1f}, {1.0f, 0.0f}, 20.0f, ~(1u << 13), "TieFirst"},           // the tie, made first wins
        {{2.0f, 0.1f}, {1.0f, 0.0f}, 20.0f, Physics2D::kAllLayers, "TieFirst"},  // starts inside Zone
        {{6.0f, 0.1f}, {1.0f, 0.0f}, 20.0f, Physics2D::kAllLayers, "Arena"},     // inside the loop
        {{6.0f, 0.1f}, {1.0f, 0.0f}, 1.5f, Physics2D::kAllLayers, ""},           // short of the wall
        {{-6.0f, -2.0f}, {1.0f, 0.0f}, 20.0f, 1u << 0, "Ledge"},                 // along its top face
        {{-7.0f, 3.5f}, {1.0f, -0.5f}, 20.0f, Physics2D::kAllLayers, ""},        // filled in below
        {{0.0f, 0.1f}, {-1.0f, 0.0f}, 20.0f, 1u << 5, ""},                       // a layer nobody is on
        {{-7.0f, -1.0f}, {1.0f, 0.3f}, Physics2D::kUnbounded, Physics2D::kAllLayers, "Capsule"},
        {{-5.0f, -1.0f}, {1.0f, 0.0f}, 20.0f, Physics2D::kAllLayers, "Zone"},  // starts inside Capsule
    };
    struct Answer {
        std::string name;
        float distance;
        glm::vec2 normal;
    };
    const auto answer = [](const RaycastHit2D& hit) {
        return hit ? Answer{hit.collider->Name(), hit.distance, hit.normal} : Answer{"", 0.0f, {}};
    };
    const auto ask = [&] {
        std::vector<Answer> nearest;
        std::vector<Names_> lists;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.origin.x << "," << c.origin.y << " mask " << c.mask);
            const std::vector<RaycastHit2D> all =
                Physics2D::RaycastAll(c.origin, c.direction, c.distance, c.mask);
            const RaycastHit2D first = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
            const Answer listed = answer(all.empty() ? RaycastHit2D{} : all.front());
            const Answer single = answer(first);
            EXPECT_EQ(single.name, listed.name);
            EXPECT_FLOAT_EQ(single.distance, listed.distance);
            EXPECT_EQ(single.normal, listed.normal);
            if (first) {
                EXPECT_EQ(first.point, c.origin + glm::normalize(c.direction) * first.distance);
            }
            nearest.push_back(single);
            Names_ names;
            for (const RaycastHit2D& hit : all) {
                names.push_back(hit.collider->Name() + " " + std::to_string(hit.distance));
            }
            lists.push_back(names);
        }
        return std::pair{nearest, lists};
    };
    const auto [small, smallLists] = ask();
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (*cases[i].nearest != '\0') {
            EXPECT_EQ(small[i].name, cases[i].nearest) << "case " << i;
        }
    }
    EXPECT_EQ(small[4].name, "");
    EXPECT_EQ(small[7].name, "");
    EXPECT_NE(small[6].name, "");
    EXPECT_EQ(smallLists[0],
              (Names_{"Zone 2.500000", "TieFirst 5.500000", "TieSecond 5.500000", "Arena 9.000000"}));

    for (int i = 0; i < 40; ++i) {
        Make("Far" + std::to_string(i), {100.0f + static_cast<float>(i), 100.0f})
            ->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.5f});
    }
    const auto [large, largeLists] = ask();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(large[i].name, small[i].name);
        EXPECT_FLOAT_EQ(large[i].distance, small[i].distance);
        EXPECT_EQ(large[i].normal, small[i].normal);
        EXPECT_EQ(largeLists[i], smallLists[i]);
    }
}

}  // namespace
}  // namespace engine::testing
