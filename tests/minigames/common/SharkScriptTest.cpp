/*
 * Checks how a path follower collects its nodes, when it moves on to the next one, how it loops,
 * and what removes it. The tests build a path object with nodes under it, place a follower at a
 * chosen point, set its flags and then step the harness. Path and flags go in before the first
 * step, so the follower runs with them from the start. Results are read from NodeCount and
 * CurrentNode, or from whether the object still exists.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/common/SharkScript.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class SharkScriptTest : public testsupport::RoundFixture {
protected:
    void SetUp() override {
        LoadRound("KnightsGame", {.players = 1});
        harness_->Step();
    }
    // A path parent at the origin with nodes at the given points; the second node can sit under the
    // first, as a designer's nested group would.
    static engine::Transform& MakePath(const std::vector<glm::vec3>& points, bool nestSecond = false) {
        engine::GameObject* path = engine::GameObject::Create("Path");
        engine::Transform* previous = nullptr;
        for (size_t i = 0; i < points.size(); ++i) {
            engine::GameObject* node = engine::GameObject::Create("Node");
            node->GetTransform().SetPosition(points[i]);
            // Only index 1 can be nested, and by then previous holds node 0, so the null start
            // value is not used as a parent.
            engine::Transform* parent = (nestSecond && i == 1) ? previous : &path->GetTransform();
            node->GetTransform().SetParent(parent);
            previous = &node->GetTransform();
        }
        return path->GetTransform();
    }
    static SharkScript& Follower(engine::Transform& path, glm::vec3 at) {
        engine::GameObject* object = engine::GameObject::Create("Shark");
        object->GetTransform().SetPosition(at);
        auto* follower = object->AddComponent<SharkScript>();
        follower->Path = &path;
        return *follower;
    }
};

TEST_F(SharkScriptTest, TheNodesAreEveryTransformUnderThePathIncludingNestedOnes) {
    engine::Transform& path = MakePath({{20, 0, 0}, {20, 20, 0}, {0, 20, 0}}, true);
    SharkScript& follower = Follower(path, {0, 0, 0});
    harness_->Step();
    EXPECT_EQ(follower.NodeCount(), 3);
    // The first node is 20 units off, far outside the 7.5 radius, so one step cannot move the
    // index on.
    EXPECT_EQ(follower.CurrentNode(), 0);
}

TEST_F(SharkScriptTest, AFollowerTurnsTowardItsNodeAndMovesOnWithinTheNodeRadius) {
    struct Case {
        bool bombGame;
        float distance;  // from the follower to the first node
        int expectedNode;
    };
    // 7.5 is the ordinary radius and 4.7 the bomber's; both within one step of the start.
    for (const Case& c : {Case{false, 7.0f, 1}, Case{true, 7.0f, 0}, Case{true, 4.5f, 1}}) {
        // Adding 100 for the bomber keeps the two 7.0 cases apart in a failure message: 7 against
        // 107.
        SCOPED_TRACE(c.distance + (c.bombGame ? 100.0f : 0.0f));
        // The second node sits 30 units above the first, out of reach in two steps, so the index
        // can rise to 1 but not beyond.
        engine::Transform& path = MakePath({{c.distance, 0, 0}, {c.distance, 30, 0}});
        SharkScript& follower = Follower(path, {0, 0, 0});
        follower.IsBombGame = c.bombGame;
        harness_->Step(2);
        EXPECT_EQ(follower.CurrentNode(), c.expectedNode);
        engine::Destroy(&follower.GetGameObject());
        engine::Destroy(&path.Owner());
    }
}

TEST_F(SharkScriptTest, AFollowerLoopsItsPathAndASingleNodePathStaysOnNodeZero) {
    engine::Transform& loop = MakePath({{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    SharkScript& looping = Follower(loop, {0, 0, 0});
    engine::Transform& single = MakePath({{3, 3, 0}});
    SharkScript& lonely = Follower(single, {3, 3, 0});
    bool wrapped = false;
    int last = 0;
    for (int i = 0; i < 60 * 30 && !wrapped; ++i) {
        harness_->Step();
        // Compares the index with the one from the step before, so only a direct change from 3 to
        // 0 counts as a loop. Starting on node 0 does not.
        wrapped = last == 3 && looping.CurrentNode() == 0;
        last = looping.CurrentNode();
    }
    EXPECT_TRUE(wrapped);
    // This follower stood on its only node through all those steps, well within the radius, so
    // moving on has to lead back to index 0.
    EXPECT_EQ(lonely.CurrentNode(), 0);
    EXPECT_EQ(lonely.NodeCount(), 1);
}

TEST_F(SharkScriptTest, OnlyAShipSailingIntoTheFinishIsRemoved) {
    for (bool ship : {true, false}) {
        SCOPED_TRACE(ship);
        engine::GameObject* finish = engine::GameObject::Create("Finish");
        finish->SetTag("Finish");
        // The box is 1 wide and centred on x = 3, so it spans 2.5 to 3.5, across the straight line
        // from the follower at 0 to its node at 40.
        finish->GetTransform().SetPosition({3, 0, 0});
        finish->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = {1, 10}, .isTrigger = true});
        engine::Transform& path = MakePath({{40, 0, 0}});
        SharkScript& follower = Follower(path, {0, 0, 0});
        follower.IsShip = ship;
        follower.GetGameObject().AddComponent<engine::Rigidbody2D>(
            engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
        follower.GetGameObject().AddComponent<engine::CircleCollider2D>();
        // Taken before stepping, because the follower reference may no longer be usable afterwards
        // while the ref can still be asked.
        const engine::ObjectRef ref(&follower.GetGameObject());
        harness_->StepSeconds(1.5f);
        EXPECT_EQ(ref.IsValid(), !ship);
        // Only a survivor is destroyed by hand; after the ship's pass the object is already gone.
        if (ref.IsValid()) {
            engine::Destroy(&follower.GetGameObject());
        }
        engine::Destroy(finish);
        engine::Destroy(&path.Owner());
    }
}

}  // namespace
}  // namespace minigames
