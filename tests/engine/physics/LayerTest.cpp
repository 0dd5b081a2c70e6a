/*
 * Checks how the layer matrix decides which colliders may touch, for solid pairs and triggers.
 * Tests put objects on two layers, change the matrix or an object's layer, and run a step, since a
 * change shows in the callbacks at the next step and not at once. The matrix belongs to the scene,
 * so a reload makes everything collide again.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class Layers : public PhysicsTest {
protected:
    static constexpr int kPlayers = 8;
    static constexpr int kGhosts = 9;

    // Two balls overlapping at rest: they touch in the first step unless their layers say no.
    void TwoBalls(int layerA, int layerB) {
        Ball("A", {0.0f, 0.0f})->SetLayer(layerA);
        Ball("B", {0.9f, 0.0f})->SetLayer(layerB);
    }
};

TEST_F(Layers, TheMatrixDecidesWhichLayersTouch) {
    struct Case {
        const char* name;
        int layerA;
        int layerB;
        bool ignore;
        bool touch;
    };
    const Case cases[] = {
        {"everything collides by default", kPlayers, kGhosts, false, true},
        {"an ignored pair of layers", kPlayers, kGhosts, true, false},
        {"a layer ignored with itself", kGhosts, kGhosts, true, false},
        {"other layers are not affected", kPlayers, kPlayers, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Reloading clears the ignored layers of the case before, as well as its balls; the
        // journal has to be emptied separately.
        engine_.LoadNow(0);
        journal_.clear();
        if (test.ignore) {
            // The second case ignores ghosts with players and the third ghosts with ghosts. In the
            // fourth neither ball is a ghost, so ghosts are ignored with themselves and the
            // players must still touch.
            Physics2D::IgnoreLayerCollision(kGhosts, test.layerB == kGhosts ? test.layerA : kGhosts);
        }
        TwoBalls(test.layerA, test.layerB);
        Steps(1);
        EXPECT_EQ(Count("A CollisionEnter B"), test.touch ? 1 : 0);
    }
}

TEST_F(Layers, IgnoringLayersOfATouchingPairEndsItAtTheNextStep) {
    Physics2D::SetGravity({0.0f, -10.0f});
    Wall("B", {0.0f, -0.5f}, {10.0f, 1.0f})->SetLayer(kGhosts);
    Ball("A", {0.0f, 0.5f})->SetLayer(kPlayers);
    Steps(1);
    Physics2D::IgnoreLayerCollision(kPlayers, kGhosts);
    // Asked with the layers the other way round, since an ignored pair counts in both directions.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kGhosts, kPlayers));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(kPlayers) & (1u << kGhosts), 0u);
    Steps(1);
    EXPECT_EQ(Of("A").back(), "CollisionExit B");
    Physics2D::IgnoreLayerCollision(kPlayers, kGhosts, false);
    // One step without contact lets the ball sink by only a few thousandths, so it still overlaps
    // the ground and the pair begins anew with an enter.
    Steps(1);
    EXPECT_EQ(Of("A").back(), "CollisionEnter B");
}

TEST_F(Layers, AnObjectMovedToAnotherLayerFollowsTheMatrixFromTheNextStep) {
    Physics2D::IgnoreLayerCollision(kPlayers, kGhosts);
    TwoBalls(kPlayers, kPlayers);
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    zone->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {5.0f, 5.0f}, .isTrigger = true});
    // The zone needs a layer from the ignored pair, or it would go on touching A after A's move.
    zone->SetLayer(kPlayers);
    Probe(zone, "Zone");
    Steps(1);
    EXPECT_EQ(Count("A CollisionEnter B"), 1);
    EXPECT_EQ(Count("Zone TriggerEnter A"), 1);
    GameObject::Find("A")->SetLayer(kGhosts);
    // Changing the layer sends no callback by itself; the exit waits for the step.
    EXPECT_EQ(Count("A CollisionExit B"), 0);
    Steps(1);
    EXPECT_EQ(Count("A CollisionExit B"), 1);
    EXPECT_EQ(Count("Zone TriggerExit A"), 1);
    // B's overlap with the zone carries on undisturbed: an enter in the first step, a stay in the
    // second.
    EXPECT_EQ(Count("Zone TriggerStay B"), 1);
}

TEST_F(Layers, EachSceneStartsWithEverythingColliding) {
    Physics2D::IgnoreLayerCollision(kPlayers, kGhosts);
    Physics2D::SetGravity({0.0f, -9.8f});
    engine_.LoadNow(0);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayers, kGhosts));
    EXPECT_EQ(Physics2D::Gravity(), glm::vec2(0.0f));
}

TEST_F(Layers, ALayerOutsideTheRangeIsAProgrammerError) {
    // Valid layers run from 0 to 31. The two calls try the first value above and the first below,
    // one as first argument and one as second.
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), std::logic_error);
    EXPECT_THROW(Physics2D::GetIgnoreLayerCollision(0, -1), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
