/*
 * Drives a bot with steering calls between fixed steps of 0.02 s and reads back its velocity,
 * rotation, animation and footstep timer. The fixture builds the bot with a body, collider, sound
 * source and two animation clips, and runs one frame before a test starts. SteerFor repeats the
 * order of step first, then Steer, so a test reads the velocity as the last Steer left it. Flee
 * has a scene of its own, because it acts through the SteeringBasics on the same object.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/steering/Flee.h"
#include "shell/steering/SteeringBasics.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

class SteeringTest : public ::testing::Test {
protected:
    SteeringTest() {
        harness_.Engine().Scenes().Register(0, "Bot", [this] {
            engine::GameObject* bot = engine::GameObject::Create("Bot");
            // Without gravity, the velocity a test reads comes only from steering or from what the
            // test set itself.
            bot->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.gravityScale = 0.0f});
            bot->AddComponent<engine::CircleCollider2D>();
            bot->AddComponent<engine::AudioSource>();
            bot->AddComponent<engine::Animation>(engine::AnimationDef{
                .clips = {engine::AnimationClip{.name = "PlayerStopAnimation", .length = 1.0f},
                          engine::AnimationClip{.name = "PlayerMoveAnimation", .length = 1.0f}}});
            steering_ = bot->AddComponent<SteeringBasics>();
            steering_->Anim = bot->GetComponent<engine::Animation>();
            steering_->Step1 = engine::AudioClips::Get("step_a");
            steering_->Step2 = engine::AudioClips::Get("step_b");
        });
        harness_.Load("Bot");
        harness_.Step(1);
    }
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    // Steers every physics step for the given seconds.
    void SteerFor(float seconds, glm::vec3 acceleration) {
        // Adding 0.5 rounds to the nearest whole step. A quotient that lands just under 50 would
        // otherwise be cut to 49.
        for (int step = 0; step < static_cast<int>(seconds / 0.02f + 0.5f); ++step) {
            harness_.Step(1, 0.02f);
            steering_->Steer(acceleration);
        }
    }
    testsupport::SceneHarness harness_{Options()};
    SteeringBasics* steering_ = nullptr;
};

TEST_F(SteeringTest, AHeldFigureStaysStillAndShowsItsStop) {
    // Fifty calls with an acceleration of 10 must leave no trace while the figure is held, not
    // even in the footstep timer.
    steering_->IsSMove = false;
    SteerFor(1.0f, {10, 0, 0});
    EXPECT_EQ(steering_->rb->Velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(steering_->Anim->IsPlaying("PlayerStopAnimation"));
    EXPECT_EQ(steering_->StepTimer, 0.0f);
}

TEST_F(SteeringTest, SpeedIsCappedAtTheMaximumUnlessRocket) {
    steering_->IsSMove = true;
    // Without a cap, 3 s at 10 would bring the speed to about 30.
    SteerFor(3.0f, {10, 0, 0});
    EXPECT_NEAR(glm::length(steering_->rb->Velocity()), 3.5f, 1e-4f);
    EXPECT_TRUE(steering_->Anim->IsPlaying("PlayerMoveAnimation"));
    steering_->RocketGame = true;
    // Starting from 3.5, one more second at 10 gives about 13.5, so a speed above 10 can't come
    // from a capped figure.
    SteerFor(1.0f, {10, 0, 0});
    EXPECT_GT(glm::length(steering_->rb->Velocity()), 10.0f) << "no cap in the rocket game";
}

TEST_F(SteeringTest, ArriveSlowsNearTheTargetAndStopsOnIt) {
    // Set high so that the results of 17.5 and 35 are not clipped. The last check lowers it to 10,
    // and the same target 2 away then gives 10 instead of 35.
    steering_->maxAcceleration = 1000.0f;
    const glm::vec3 at = steering_->rb->Position();
    // Wanted speed 1.75 from 0.5 away, 3.5 from 2 away; from rest the acceleration is that / 0.1 s.
    EXPECT_NEAR(glm::length(steering_->Arrive(at + glm::vec3(0.5f, 0, 0))), 17.5f, 1e-3f);
    EXPECT_NEAR(glm::length(steering_->Arrive(at + glm::vec3(2.0f, 0, 0))), 35.0f, 1e-3f);
    // A target this close counts as reached, so no acceleration is asked for.
    EXPECT_EQ(steering_->Arrive(at + glm::vec3(0.001f, 0, 0)), glm::vec3(0.0f));
    steering_->maxAcceleration = 10.0f;
    EXPECT_NEAR(glm::length(steering_->Arrive(at + glm::vec3(2.0f, 0, 0))), 10.0f, 1e-3f);
}

TEST_F(SteeringTest, LooksWhereItGoesWithSmoothingAndNeverTurnsOnNothing) {
    const float before = steering_->rb->RotationAngle();
    steering_->rb->SetVelocity(glm::vec3(0.0f));
    harness_.Step(1, 0.02f);
    steering_->LookWhereYoureGoing();
    EXPECT_EQ(steering_->rb->RotationAngle(), before) << "a zero velocity does not turn";
    steering_->turnSpeed = 1000.0f;  // turn all the way in one call
    steering_->rb->SetVelocity({0, 1, 0});
    harness_.Step(1, 0.02f);
    steering_->LookWhereYoureGoing();
    // The samples are the zero velocity of the first call and (0, 1, 0) of the second. Their
    // average (0, 0.5, 0) still points straight up, which is why the angle comes out at 90 and not
    // halfway.
    EXPECT_EQ(steering_->velocitySamples.size(), 2u) << "fewer than five samples: it averages what it has";
    EXPECT_NEAR(steering_->rb->RotationAngle(), 90.0f, 1e-2f);
}

TEST_F(SteeringTest, FacingIsAHalfPlaneAheadOfTheRightAxis) {
    const glm::vec3 at = steering_->GetTransform().Position();
    // The unrotated bot's right axis is +x, so the sign of the x offset decides: 1 and 0 are in
    // front, -1 is not, whatever the y offset.
    EXPECT_TRUE(steering_->IsInFront(at + glm::vec3(1, 0, 0)));
    EXPECT_TRUE(steering_->IsInFront(at + glm::vec3(0, 1, 0))) << "exactly 90 degrees counts";
    EXPECT_FALSE(steering_->IsInFront(at + glm::vec3(-1, 0.1f, 0)));
}

TEST_F(SteeringTest, StepsComeAtMostEveryQuarterSecond) {
    steering_->IsSMove = true;
    int steps = 0;
    for (int step = 0; step < 50; ++step) {  // one second
        harness_.Step(1, 0.02f);
        const float before = steering_->StepTimer;
        steering_->Steer({0.1f, 0, 0});
        // The timer only falls when a step is made and it starts over, so each drop counts as one
        // step.
        steps += steering_->StepTimer < before ? 1 : 0;
    }
    // Twelve calls bring the timer to 0.24, still short of a quarter second, and the thirteenth to
    // 0.26. Steps therefore fall on calls 13, 26 and 39, and a fourth would need call 52 of the 50
    // made.
    EXPECT_EQ(steps, 3) << "at 0.26, 0.52 and 0.78 s";
}

TEST(Flee, TheSnowModeHoldsTheFigureWhileTheThreatIsNear) {
    testsupport::SceneHarness::Options options;
    options.gameScenes = false;
    testsupport::SceneHarness harness(options);
    Flee* flee = nullptr;
    harness.Engine().Scenes().Register(0, "Flee", [&flee] {
        engine::GameObject* runner = engine::GameObject::Create("Chicken");
        runner->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.gravityScale = 0.0f});
        // SteeringBasics is added before Flee, which reaches it through its own pointer to switch
        // IsSMove.
        runner->AddComponent<SteeringBasics>();
        flee = runner->AddComponent<Flee>();
        flee->IsSnowGame = true;
    });
    harness.Load("Flee");
    harness.Step(1);
    flee->Awake();  // the mode is set after the component was made
    flee->GetSteering({2, 0, 0});
    harness.Step(1);
    flee->GetSteering({2, 0, 0});
    EXPECT_FALSE(flee->SteeringBasics->IsSMove) << "threat within 3.5";
    harness.Step(1);
    flee->GetSteering({5, 0, 0});
    EXPECT_TRUE(flee->SteeringBasics->IsSMove) << "threat beyond 3.5";
    EXPECT_NEAR(glm::length(flee->GetSteering({5, 0, 0})), 10.0f, 1e-4f);
}

}  // namespace
}  // namespace shell
