/*
 * Checks objects that drift in a straight line and the spawner that lays them in waves. The mover
 * tests create one, set its speed or lifetime before the first step, and look at its position or
 * whether it still exists. The spawner tests set the counts and waits, then count tagged copies at
 * moments between the expected spawns. Each test starts in a newly loaded round.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "minigames/common/WaterMover.h"
#include "minigames/common/WaterSpawner.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class WaterMoverTest : public testsupport::RoundFixture {
protected:
    void SetUp() override {
        LoadRound("KnightsGame", {.players = 1});
        harness_->Step();
    }
    // Turns the object about z and sets only the hazard flag; speed and lifetime are left to the
    // test.
    static WaterMover& Mover(glm::vec3 at, float degrees, bool hazard) {
        engine::GameObject* object = engine::GameObject::Create("Drift");
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetEulerAngles({0.0f, 0.0f, degrees});
        auto* mover = object->AddComponent<WaterMover>();
        mover->IsHazard = hazard;
        return *mover;
    }
};

TEST_F(WaterMoverTest, MoversTravelAlongTheirOwnAxesAtTheSpeedTheirCreatorSets) {
    // A plain mover follows its own up axis, so 90 degrees turns up into -x. A hazard follows its
    // own left, so 180 degrees turns that into +x.
    struct Case {
        float degrees;
        bool hazard;
        glm::vec3 direction;
    };
    for (const Case& c : {Case{0.0f, false, {0, 1, 0}}, Case{90.0f, false, {-1, 0, 0}},
                          Case{0.0f, true, {-1, 0, 0}}, Case{180.0f, true, {1, 0, 0}}}) {
        // Adding 1000 marks the hazard cases, so the two at 0 degrees read as 0 and 1000.
        SCOPED_TRACE(c.degrees + (c.hazard ? 1000.0f : 0.0f));
        WaterMover& mover = Mover({0.0f, 0.0f, 0.0f}, c.degrees, c.hazard);
        mover.Speed = 2.0f;  // set in the frame of its creation
        harness_->StepSeconds(0.5f);
        // Speed 2 for 0.5 s is a distance of 1, so the movement can be compared directly with the
        // unit direction.
        const glm::vec3 moved = mover.GetTransform().Position();
        EXPECT_NEAR(moved.x, c.direction.x, 0.05f);
        EXPECT_NEAR(moved.y, c.direction.y, 0.05f);
        engine::Destroy(&mover.GetGameObject());
    }
}

TEST_F(WaterMoverTest, AMoverGoesAfterItsLifetimeUnlessItsOwnerReusesIt) {
    WaterMover& pooled = Mover({0, 0, 0}, 0.0f, false);
    pooled.IsPool = true;
    // A lifetime of 0 would end it at once if it counted, yet the pooled mover has to last the
    // whole 4.2 s.
    pooled.LifeTime = 0.0f;
    WaterMover& spent = Mover({0, 0, 0}, 0.0f, false);
    spent.LifeTime = 1.0f;
    const engine::ObjectRef pooledRef(&pooled.GetGameObject());
    const engine::ObjectRef spentRef(&spent.GetGameObject());
    // The checks at 0.9 s and 1.2 s lie on either side of the 1 s lifetime.
    harness_->StepSeconds(0.9f);
    EXPECT_TRUE(spentRef.IsValid());
    harness_->StepSeconds(0.3f);
    EXPECT_FALSE(spentRef.IsValid());
    harness_->StepSeconds(3.0f);
    EXPECT_TRUE(pooledRef.IsValid());
}

TEST_F(WaterMoverTest, ASpawnerLaysItsWavesOnItsLineOrAtItselfForEver) {
    for (bool jungle : {false, true}) {
        SCOPED_TRACE(jungle);
        engine::GameObject* object = engine::GameObject::Create("Spawner");
        object->GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
        auto* spawner = object->AddComponent<WaterSpawner>();
        spawner->hazard = {"Log", [jungle] {
                               engine::GameObject* log = engine::GameObject::Create("Log");
                               // The copies are not destroyed between passes, so a different tag
                               // keeps the first pass's six out of the second count.
                               log->SetTag(jungle ? "Finish" : "Respawn");
                               return log;
                           }};
        spawner->spawnValues = {0.0f, 2.5f, 0.0f};
        spawner->hazardCount = 3;
        spawner->startWait = 0.5f;
        spawner->spawnWait = 0.2f;
        spawner->waveWait = 1.0f;
        spawner->IsJungle = jungle;
        const char* tag = jungle ? "Finish" : "Respawn";
        harness_->StepSeconds(0.45f);
        EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag(tag).empty());
        // At 1.15 s the three copies due at about 0.5, 0.7 and 0.9 s are out, and the 1 s wave
        // wait holds back the next.
        harness_->StepSeconds(0.7f);
        EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(tag).size(), 3u) << "one wave";
        harness_->StepSeconds(1.6f);
        const auto copies = engine::GameObject::FindGameObjectsWithTag(tag);
        EXPECT_EQ(copies.size(), 6u) << "and the next";
        for (engine::GameObject* copy : copies) {
            const glm::vec3 at = copy->GetTransform().Position();
            EXPECT_FLOAT_EQ(at.x, 4.0f);
            if (jungle) {
                EXPECT_FLOAT_EQ(at.y, 1.0f);
            } else {
                // The spawner stands at y = 1, so an offset of up to 2.5 could reach 3.5; the
                // limit holds for a height measured from the world's origin.
                EXPECT_LE(std::abs(at.y), 2.5f) << "a world height, not an offset";
            }
        }
        engine::Destroy(object);
        harness_->Step();
    }
}

TEST_F(WaterMoverTest, ASpawnerWithNothingToSpawnOnlyWaits) {
    engine::GameObject* object = engine::GameObject::Create("Spawner");
    auto* spawner = object->AddComponent<WaterSpawner>();
    // With no copies to lay there are no waits between them either, so the wave loop must still
    // pause somewhere. If it did not, StepSeconds would never return, and reaching the end is the
    // check.
    spawner->hazardCount = 0;
    harness_->StepSeconds(1.0f);  // no wait of 0 s spins in one frame
    SUCCEED();
}

}  // namespace
}  // namespace minigames
