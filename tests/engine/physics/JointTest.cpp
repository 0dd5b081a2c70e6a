/*
 * Checks that a hinge keeps two bodies pinned together, respects its angle limits, and lets go
 * when it is switched off or a body disappears. Hang builds the common setup, a pivot that owns
 * the hinge and a bob connected to it, without gravity, so that the bob moves by what a test gives
 * it. The joint itself comes into being during a step, not when the component is added, so tests
 * run Steps before they expect a connection. Distances and angles are then sampled after the
 * steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/glm.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/HingeJoint2D.h"

namespace engine::testing {
namespace {

class Joints : public PhysicsTest {
protected:
    // A body hanging on a pivot: the pivot body at the origin, the bob `length` to its right, pinned
    // at the pivot's centre.
    struct Pendulum {
        GameObject* pivot;
        GameObject* bob;
        HingeJoint2D* hinge;
    };
    Pendulum Hang(BodyType pivotType, float length, const HingeJoint2DDef& extra = {}) {
        GameObject* pivot = Make("Pivot", {0.0f, 0.0f});
        auto* pivotBody =
            pivot->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = pivotType, .gravityScale = 0.0f});
        pivot->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.2f});
        GameObject* bob = Make("Bob", {length, 0.0f});
        bob->AddComponent<Rigidbody2D>(Rigidbody2DDef{.angularDrag = 0.0f, .gravityScale = 0.0f});
        bob->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = 0.2f});
        // Copied because the connected body is known only here; whatever the caller put in that
        // field is replaced by the bob.
        HingeJoint2DDef def = extra;
        def.connectedBody = bob->GetComponent<Rigidbody2D>();
        auto* hinge = pivot->AddComponent<HingeJoint2D>(def);
        (void)pivotBody;
        return {pivot, bob, hinge};
    }
    static float Distance(const GameObject& a, const GameObject& b) {
        // Cutting the positions down to two components leaves depth out of the distance.
        return glm::distance(glm::vec2(a.GetTransform().Position()), glm::vec2(b.GetTransform().Position()));
    }
};

TEST_F(Joints, AHingeKeepsTheConnectedBodyAtItsDistanceFromThePivot) {
    const Pendulum pendulum = Hang(BodyType::Static, 2.0f);
    EXPECT_FALSE(pendulum.hinge->IsConnected()) << "made before the first step";
    // The push is at right angles to the arm. At 3 units per second on a radius of 2 the bob turns
    // about 1.5 radians per second, nearly half a turn in the 2 s that follow; unpinned it would
    // rise straight up with x still at 2.
    pendulum.bob->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 3.0f});
    Steps(1);
    ASSERT_TRUE(pendulum.hinge->IsConnected());
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        ASSERT_NEAR(Distance(*pendulum.pivot, *pendulum.bob), 2.0f, 0.05f) << "step " << i;
    }
    // It has swung round the pivot, not flown off along its first push.
    EXPECT_LT(pendulum.bob->GetTransform().Position().x, 1.5f);
}

TEST_F(Joints, LimitsHoldTheTurnWithinTheirRangeAndBadLimitsAreLoggedAndLeftOut) {
    struct Case {
        const char* what;
        float min, max;
        bool limited;
    };
    for (const Case& c :
         {Case{"a quarter turn each way", -45.0f, 45.0f, true}, Case{"only upward", 0.0f, 30.0f, true},
          Case{"min above max", 30.0f, -30.0f, false}}) {
        SCOPED_TRACE(c.what);
        const Pendulum pendulum =
            Hang(BodyType::Static, 1.5f,
                 {.connectedBody = {}, .anchor = {0.0f, 0.0f}, .useLimits = true, .limits = {c.min, c.max}});
        // Started before the first step, because that is when the joint is made and bad limits are
        // reported.
        LogCapture log;
        auto* bob = pendulum.bob->GetComponent<Rigidbody2D>();
        // Both start values lie far outside the reachable angles, so the first sample replaces
        // them.
        float highest = -1000.0f;
        float lowest = 1000.0f;
        // Pushed up for a second and a half, then down as long: it swings against each limit.
        for (int i = 0; i < 150; ++i) {
            bob->AddForce({0.0f, i < 75 ? 6.0f : -6.0f});
            Steps(1);
            highest = std::max(highest, pendulum.hinge->JointAngle());
            lowest = std::min(lowest, pendulum.hinge->JointAngle());
        }
        if (c.limited) {
            // A swing into a limit overshoots it a little (Box2D corrects it over the next steps).
            EXPECT_LE(highest, c.max + 12.0f);
            EXPECT_GE(lowest, c.min - 12.0f);
            // By the end the bob has been pressed against one limit for a while, so the margin is
            // tighter than during the swing: for 0 to 30 degrees the angle must lie within -6 to
            // 36, against -12 to 42 on the way.
            EXPECT_LE(pendulum.hinge->JointAngle(), c.max + 6.0f);
            EXPECT_GE(pendulum.hinge->JointAngle(), c.min - 6.0f);
            EXPECT_TRUE(log.Lines().empty());
        } else {
            // 80 is well beyond 30 plus the overshoot, so swapping the two bad limits instead of
            // leaving them out would fail here.
            EXPECT_GT(highest, 80.0f) << "it turns freely";
            EXPECT_FALSE(log.Lines().empty());
        }
        // The scene is not reloaded between cases, and the next pivot is made at the same spot, so
        // the old pair has to be gone first.
        Destroy(pendulum.pivot);
        Destroy(pendulum.bob);
        Steps(1);
    }
}

TEST_F(Joints, ABodyThatGoesTakesItsJointAndTheOtherMovesFreely) {
    for (bool destroyPivot : {false, true}) {
        SCOPED_TRACE(destroyPivot ? "the pivot goes" : "the connected body goes");
        const Pendulum pendulum = Hang(BodyType::Dynamic, 1.0f);
        Steps(2);
        ASSERT_TRUE(pendulum.hinge->IsConnected());
        GameObject* survivor = destroyPivot ? pendulum.bob : pendulum.pivot;
        Destroy(destroyPivot ? pendulum.pivot : pendulum.bob);
        Steps(1);
        // The hinge is a component of the pivot and goes with it, so it may be asked only when the
        // pivot is the survivor.
        if (!destroyPivot) {
            EXPECT_FALSE(pendulum.hinge->IsConnected());
        }
        survivor->GetComponent<Rigidbody2D>()->SetVelocity({4.0f, 0.0f});
        Steps(25);
        // 25 steps of 0.02 s at speed 4 give 2 units of travel, counted from x = 1 for the bob and
        // x = 0 for the pivot. A joint still pulling would hold the survivor back.
        EXPECT_NEAR(survivor->GetTransform().Position().x, (destroyPivot ? 1.0f : 0.0f) + 2.0f, 0.1f);
        Destroy(survivor);
        Steps(1);
    }
}

TEST_F(Joints, SwitchingTheHingeOffFreesTheBodiesAndOnAgainPinsThemWhereTheyAre) {
    const Pendulum pendulum = Hang(BodyType::Static, 1.0f);
    Steps(1);
    pendulum.hinge->SetEnabled(false);
    EXPECT_FALSE(pendulum.hinge->IsConnected());
    auto* bob = pendulum.bob->GetComponent<Rigidbody2D>();
    bob->SetVelocity({2.0f, 0.0f});
    Steps(25);
    // The freed bob covers 2 * 0.5 s = 1 unit, which takes it from distance 1 to 2.
    EXPECT_NEAR(Distance(*pendulum.pivot, *pendulum.bob), 2.0f, 0.05f);
    bob->SetVelocity({0.0f, 3.0f});
    // The hinge takes the bob at its present distance, so the loop below expects an arm of 2, not
    // the original 1.
    pendulum.hinge->SetEnabled(true);
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        ASSERT_NEAR(Distance(*pendulum.pivot, *pendulum.bob), 2.0f, 0.08f) << "step " << i;
    }
}

// A joint made and dropped from inside a physics callback waits for the step to be over.
TEST_F(Joints, ACallbackMayAddAndRemoveAHinge) {
    GameObject* ball = Ball("Ball", {0.0f, 0.0f});
    GameObject* wall = Wall("Wall", {1.2f, 0.0f}, {1.0f, 4.0f});
    GameObject* anchor = Make("Anchor", {0.0f, -2.0f});
    // The anchor has no collider, so the ball can be pinned to it but cannot bump into it.
    anchor->AddComponent<Rigidbody2D>(Rigidbody2DDef{.type = BodyType::Static});
    (void)wall;
    HingeJoint2D* hinge = nullptr;
    ball->GetComponent<PhysicsProbe>()->react = [&](PhysicsProbe&, const std::string& kind,
                                                    const std::string&) {
        // The null check makes the hinge on the first enter and keeps later enters from adding
        // another.
        if (kind == "CollisionEnter" && hinge == nullptr) {
            hinge = anchor->AddComponent<HingeJoint2D>(
                HingeJoint2DDef{.connectedBody = ball->GetComponent<Rigidbody2D>()});
        } else if (kind == "CollisionExit" && hinge != nullptr) {
            Destroy(hinge);
        }
    };
    ball->GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
    Steps(20);
    // Without an enter the callback would have added nothing, and the steps below would prove
    // nothing.
    ASSERT_NE(hinge, nullptr);
    // No expectation follows: what counts is that the world steps on after the change made in the
    // callback.
    Steps(40);
}

}  // namespace
}  // namespace engine::testing
