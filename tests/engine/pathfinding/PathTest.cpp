/*
 * Tests planning and walking through a small walled room on a running engine. The graph turns
 * colliders into walkable cells, a destination component asks it for a path to a point or a target
 * object, and a follower on the same object moves along that path. Graph settings are plain fields
 * that the tests change before calling Scan. Time passes in frames of 0.02 seconds, so distances
 * and replanning times can be worked out from the number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathDestination.h"
#include "engine/pathfinding/PathFollower.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

namespace engine::testing {
namespace {

class Paths : public ::testing::Test {
protected:
    // A 10 x 10 room, one-unit cells, with a wall from (4, 0) up to (4, 7): the way from the left half
    // to the right half goes over its top.
    Paths() {
        engine_.Scenes().Register(0, "Room", [] {
            GameObject* wall = GameObject::Create("Wall");
            // Centred at (4.5, 3.5) with size 1 by 7, the wall covers x 4 to 5 and y 0 to 7, which
            // is exactly the cells (4, 0) to (4, 6).
            wall->GetTransform().SetPosition({4.5f, 3.5f, 0.0f});
            wall->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 7.0f}});
            GameObject* graphObject = GameObject::Create("Graph");
            auto* graph = graphObject->AddComponent<GridGraph>();
            graph->boundsMin = {0.0f, 0.0f};
            graph->boundsMax = {10.0f, 10.0f};
            graph->cellSize = 1.0f;
        });
        engine_.LoadNow(0);
        // By the end of this frame the graph has made its first scan, so a test can read the cells
        // straight away.
        engine_.RunFrame(0.02f);
        graph_ = GridGraph::Active();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.RunFrame(0.02f);
        }
    }

    // equip runs before the follower and the destination are added, so a body it adds is already
    // in place when they arrive. The walker has no goal until the test sets one.
    GameObject* Walker(const glm::vec2& at, std::function<void(GameObject*)> equip = nullptr) {
        GameObject* walker = GameObject::Create("Walker");
        walker->GetTransform().SetPosition({at.x, at.y, 0.0f});
        if (equip) {
            equip(walker);
        }
        walker->AddComponent<PathFollower>()->maxSpeed = 3.0f;
        walker->AddComponent<PathDestination>();
        return walker;
    }

    static glm::vec2 Where(GameObject* object) {
        const glm::vec3 p = object->GetTransform().Position();
        return {p.x, p.y};
    }

    Engine engine_;
    // Belongs to an object of the loaded scene, so the pointer is good for as long as that scene
    // stays loaded.
    GridGraph* graph_ = nullptr;
};

TEST_F(Paths, TheGraphIsMadeFromTheStillSolidWalls) {
    ASSERT_NE(graph_, nullptr);
    EXPECT_EQ(graph_->Cells().width, 10);
    EXPECT_FALSE(graph_->IsWalkable({4, 0}));
    EXPECT_FALSE(graph_->IsWalkable({4, 6}));
    EXPECT_TRUE(graph_->IsWalkable({4, 7}));  // the wall only touches this cell's edge
    EXPECT_TRUE(graph_->IsWalkable({3, 3}));
    // Triggers, moving bodies and walls on other layers are not walls.
    GameObject* zone = GameObject::Create("Zone");
    zone->GetTransform().SetPosition({1.5f, 1.5f, 0.0f});
    zone->AddComponent<BoxCollider2D>(BoxColliderDef{.isTrigger = true});
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({2.5f, 1.5f, 0.0f});
    crate->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
    crate->AddComponent<BoxCollider2D>();
    GameObject* glass = GameObject::Create("Glass");
    glass->SetLayer(9);
    glass->GetTransform().SetPosition({7.5f, 1.5f, 0.0f});
    glass->AddComponent<BoxCollider2D>();
    // The mask has every layer bit set except bit 9, the layer the glass was put on.
    graph_->wallLayers = ~(1u << 9);
    graph_->Scan();
    EXPECT_TRUE(graph_->IsWalkable({1, 1}));
    EXPECT_TRUE(graph_->IsWalkable({2, 1}));
    EXPECT_TRUE(graph_->IsWalkable({7, 1}));
    // The centres of (3, 3) and (4, 7) are both 0.5 from the wall, at its left side and above its
    // top, so a clearance of 0.6 closes them. The new value needs another scan to show in the
    // cells.
    graph_->clearance = 0.6f;
    graph_->Scan();
    EXPECT_FALSE(graph_->IsWalkable({3, 3}));
    EXPECT_FALSE(graph_->IsWalkable({4, 7}));
}

TEST_F(Paths, APathGoesAroundTheWallEndingAtTheGoal) {
    auto points = graph_->FindPath({1.5f, 1.5f}, {8.2f, 1.7f});
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.back(), glm::vec2(8.2f, 1.7f));
    // Putting the start in front makes the ray check and the length cover the first leg as well.
    points.insert(points.begin(), glm::vec2(1.5f, 1.5f));
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 d = points[i] - points[i - 1];
        EXPECT_FALSE(Physics2D::Raycast(points[i - 1], d, glm::length(d)))
            << "leg " << i << " crosses the wall";
    }
    // Up the left side, over the top cells, down the right side: no shorter way on this grid.
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    // The bounds are 16 and 12 units. The straight line between the ends is only about 6.7, so the
    // lower bound rejects a path through the wall and the upper one a needless detour.
    EXPECT_LT(length, 2.0f * 6.5f + 3.0f);
    EXPECT_GT(length, 2.0f * 5.5f + 1.0f);
}

TEST_F(Paths, AFollowerReachesItsPointWhateverMovesIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> equip;
    };
    const Case cases[] = {
        {"no body", nullptr},
        {"kinematic body",
         [](GameObject* o) {
             o->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Kinematic});
             o->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.3f});
         }},
        {"dynamic body",
         [](GameObject* o) {
             // With no gravity on it, the dynamic body is moved by the follower alone and its
             // final position can be compared exactly.
             o->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
             o->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.3f});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* walker = Walker({1.5f, 1.5f}, test.equip);
        auto* follower = walker->GetComponent<PathFollower>();
        walker->GetComponent<PathDestination>()->SetPoint({8.5f, 1.5f});
        glm::vec2 last = Where(walker);
        // Waits for a path and for its end to be reached, for at most 300 frames. That is 6
        // seconds, or 18 units at speed 3, enough for the way over the wall.
        for (int i = 0; i < 300 && !(follower->HasPath() && follower->Reached()); ++i) {
            Steps(1);
            EXPECT_LE(glm::distance(Where(walker), last),
                      3.0f * 0.02f + 1e-3f);  // never faster than maxSpeed
            last = Where(walker);
        }
        EXPECT_TRUE(follower->Reached());
        EXPECT_LE(glm::distance(Where(walker), glm::vec2(8.5f, 1.5f)), follower->reachDistance + 1e-4f);
        Steps(10);
        // Compared without a tolerance: once it has arrived, the walker must not creep or swing
        // around its goal.
        EXPECT_EQ(Where(walker), last);  // and stays
        Destroy(walker);
        // A frame after Destroy, so the next case does not start with the old walker still in the
        // room.
        Steps(1);
    }
}

TEST_F(Paths, TheMaximumSpeedCanChangeOnTheWay) {
    GameObject* walker = Walker({1.5f, 8.5f});
    auto* follower = walker->GetComponent<PathFollower>();
    walker->GetComponent<PathDestination>()->SetPoint({1.5f, 1.5f});
    Steps(10);
    const glm::vec2 before = Where(walker);
    follower->maxSpeed = 0.0f;  // a fish holding still
    Steps(10);
    EXPECT_EQ(Where(walker), before);
    follower->maxSpeed = 5.0f;
    Steps(10);
    // Ten frames of 0.02 seconds at 5 units per second make 1.0 unit. The route runs straight
    // down, so the distance between the two positions is the full way walked.
    EXPECT_NEAR(glm::distance(Where(walker), before), 1.0f, 1e-3f);
}

TEST_F(Paths, ClearingTheDestinationOrSwitchingTheFollowerOffStopsTheWalker) {
    GameObject* walker = Walker({1.5f, 1.5f}, [](GameObject* o) {
        o->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
    });
    auto* destination = walker->GetComponent<PathDestination>();
    destination->SetPoint({1.5f, 8.5f});
    Steps(10);
    destination->Clear();
    Steps(1);
    EXPECT_FALSE(walker->GetComponent<PathFollower>()->HasPath());
    // A dynamic body would coast on with the speed it was last given, so dropping the path has to
    // zero the velocity too.
    EXPECT_EQ(walker->GetComponent<Rigidbody2D>()->Velocity(), glm::vec2(0.0f));
    destination->SetPoint({1.5f, 8.5f});
    Steps(5);
    walker->GetComponent<PathFollower>()->SetEnabled(false);
    // Taken right after switching off, with no frame between. Any speed left in the body would
    // carry it away from here during the next five frames.
    const glm::vec2 stopped = Where(walker);
    Steps(5);
    EXPECT_EQ(Where(walker), stopped);
}

TEST_F(Paths, TheDestinationFollowsAMovingTargetAndTheFollowerCatchesIt) {
    GameObject* prey = GameObject::Create("Prey");
    prey->GetTransform().SetPosition({8.5f, 8.5f, 0.0f});
    GameObject* walker = Walker({1.5f, 1.5f});
    auto* follower = walker->GetComponent<PathFollower>();
    walker->GetComponent<PathDestination>()->target = prey;
    Steps(1);
    EXPECT_EQ(follower->Path().back(), glm::vec2(8.5f, 8.5f));
    // A move of more than a cell is planned for at once.
    prey->GetTransform().SetPosition({8.5f, 5.5f, 0.0f});
    Steps(1);
    EXPECT_EQ(follower->Path().back(), glm::vec2(8.5f, 5.5f));
    // A small one waits for the next half second.
    prey->GetTransform().SetPosition({8.5f, 5.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(follower->Path().back(), glm::vec2(8.5f, 5.5f));
    // With the frame before it this makes 25 frames since the last plan, or 0.5 seconds, when even
    // a small move of the target is planned for.
    Steps(24);
    EXPECT_EQ(follower->Path().back(), glm::vec2(8.5f, 5.0f));
    // The prey walks down the right side at one unit per second; the walker catches it.
    float closest = 1e9f;
    for (int i = 0; i < 400; ++i) {
        // The prey starts at y 5.0, drops 0.02 per frame and stops at 0.5 after 225 frames, well
        // before the 400 frames are over.
        const float y = std::max(0.5f, 5.0f - 0.02f * static_cast<float>(i));
        prey->GetTransform().SetPosition({8.5f, y, 0.0f});
        Steps(1);
        closest = std::min(closest, glm::distance(Where(walker), Where(prey)));
    }
    EXPECT_LT(closest, 0.3f);
}

// A graph that does not scan at its start makes the same grid the first time a path is asked of it.
TEST_F(Paths, AGraphLeftUnscannedAtItsStartScansForItsFirstPath) {
    auto* late = GameObject::Create("LateGraph")->AddComponent<GridGraph>();
    late->boundsMin = {0.0f, 0.0f};
    late->boundsMax = {10.0f, 10.0f};
    late->cellSize = 1.0f;
    late->scanOnStart = false;
    Steps(2);
    // A width of 0 shows that the two frames passed without a scan.
    EXPECT_EQ(late->Cells().width, 0);
    // The call on the late graph has to scan before it can plan, and its path must equal the one
    // from the graph scanned at its start.
    EXPECT_EQ(late->FindPath({1.5f, 1.5f}, {8.2f, 1.7f}), graph_->FindPath({1.5f, 1.5f}, {8.2f, 1.7f}));
    EXPECT_EQ(late->Cells().width, 10);
    EXPECT_EQ(late->Cells().walkable, graph_->Cells().walkable);
}

TEST_F(Paths, BadGraphDataIsLoggedAndRepaired) {
    LogCapture log;
    graph_->cellSize = -1.0f;
    graph_->boundsMin = {10.0f, 10.0f};
    graph_->boundsMax = {0.0f, 0.0f};
    graph_->Scan();
    EXPECT_EQ(graph_->cellSize, 0.5f);
    EXPECT_EQ(graph_->boundsMin, glm::vec2(0.0f));
    // The swapped bounds are put in order, giving a width of 10, and 10 divided by the repaired
    // cell size of 0.5 makes 20 cells.
    EXPECT_EQ(graph_->Cells().width, 20);
    // One line for the cell size and one for the bounds.
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace engine::testing
