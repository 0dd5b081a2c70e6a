#include <gtest/gtest.h>

#include <string>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

class Solver : public PhysicsTest {
protected:
    // A small ball fired at a thin wall, fast enough to jump it in one step.
    GameObject* FireAtThinWall() {
        Wall("Thin", {2.0f, 0.0f}, {0.1f, 4.0f});
        GameObject* ball = Ball("Shot", {0.0f, 0.0f}, 0.05f);
        ball->GetComponent<Rigidbody2D>()->SetVelocity({250.0f, 0.0f});
        Steps(3);
        return ball;
    }

    // The top of a stack of boxes on the ground after a second: it sinks a little into itself
    // while the solver settles it, the less the more passes it has.
    float StackTop() {
        Physics2D::SetGravity({0.0f, -10.0f});
        Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
        GameObject* top = nullptr;
        for (int i = 0; i < 12; ++i) {
            top = Make("Box", {0.0f, 0.5f + static_cast<float>(i)});
            top->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 1.0f});
            top->AddComponent<BoxCollider2D>(BoxColliderDef{.size = {1.0f, 1.0f}});
        }
        Steps(50);
        return top->GetTransform().Position().y;
    }

    void NextScene(const std::function<void()>& build) {
        ++scene_;
        engine_.Scenes().Register(scene_, "Next" + std::to_string(scene_), build);
        engine_.LoadNow(scene_);
    }

    int scene_ = 0;
};

TEST_F(Solver, SweepingStopsAFastBallAtAThinWallAndWithoutItTheBallJumpsIt) {
    EXPECT_LT(FireAtThinWall()->GetTransform().Position().x, 2.0f);
    NextScene([] { Physics2D::SetSolver({.sweeping = false}); });
    EXPECT_GT(FireAtThinWall()->GetTransform().Position().x, 2.0f);
}

TEST_F(Solver, FewerPassesLetAStackSinkFurtherAndEverySceneStartsWithTheDefaults) {
    const float full = StackTop();
    NextScene([] { Physics2D::SetSolver({.velocityIterations = 1, .positionIterations = 1}); });
    const float fewer = StackTop();
    EXPECT_LT(fewer, full - 0.01f);
    NextScene([] {});
    const PhysicsSolver2D defaults = Physics2D::Solver();
    EXPECT_EQ(defaults.velocityIterations, 8);
    EXPECT_EQ(defaults.positionIterations, 3);
    EXPECT_TRUE(defaults.sweeping);
}

TEST_F(Solver, NoPassesAreRefusedAndLogged) {
    Physics2D::SetSolver({.velocityIterations = 4, .positionIterations = 2});
    LogCapture log;
    for (const PhysicsSolver2D& bad :
         {PhysicsSolver2D{.velocityIterations = 0}, PhysicsSolver2D{.positionIterations = -1}}) {
        Physics2D::SetSolver(bad);
    }
    EXPECT_EQ(log.Count("at least one pass"), 2);
    EXPECT_EQ(Physics2D::Solver().velocityIterations, 4);
    EXPECT_EQ(Physics2D::Solver().positionIterations, 2);
}

}  // namespace
}  // namespace engine::testing
