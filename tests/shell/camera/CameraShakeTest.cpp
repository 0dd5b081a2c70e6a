/*
 * Drives a camera shake through its one input, shakeDuration, and measures how far the camera
 * strays from its rest at (0, 0, -10). The fixture builds a scene with a single camera and runs
 * one frame, so each test starts with a settled component. Tests then write the duration, step
 * frames of a known length and compare frame counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "shell/camera/CameraShake.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

class CameraShakeTest : public ::testing::Test {
protected:
    CameraShakeTest() : harness_(Options()) {
        harness_.Engine().Scenes().Register(0, "Shake", [this] {
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->GetTransform().SetLocalPosition({0, 0, -10});
            shake_ = camera->AddComponent<CameraShake>();
        });
        harness_.Load("Shake");
        harness_.Step(1);
    }
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    glm::vec3 Offset() const { return shake_->GetTransform().LocalPosition() - glm::vec3(0, 0, -10); }
    // Frames until the camera is back at rest.
    int ShakeFrames(float frameTime) {
        int frames = 0;
        // The cap of 1000 frames ends the loop if the duration never runs out.
        while (shake_->shakeDuration > 0.0f && frames < 1000) {
            harness_.Step(1, frameTime);
            EXPECT_LE(glm::length(Offset()), 0.1f + 1e-5f);
            ++frames;
        }
        // Exact rest is asked for one frame after the duration has run out, not in the frame that
        // ends it.
        harness_.Step(1, frameTime);
        EXPECT_EQ(Offset(), glm::vec3(0.0f));
        return frames;
    }

    testsupport::SceneHarness harness_;
    CameraShake* shake_ = nullptr;
};

TEST_F(CameraShakeTest, AQuarterSecondShakeStaysWithinItsAmountAndReturnsToRest) {
    shake_->shakeDuration = 0.25f;
    EXPECT_NEAR(ShakeFrames(1.0f / 60.0f), 15, 1);
    shake_->shakeDuration = 0.25f;
    EXPECT_NEAR(ShakeFrames(1.0f / 20.0f), 5, 1) << "fewer frames at a low frame rate";
}

TEST_F(CameraShakeTest, ANewWriteRestartsTheShakeAndAPauseHoldsIt) {
    shake_->shakeDuration = 0.25f;
    harness_.Step(9);
    shake_->shakeDuration = 0.25f;
    // Nine frames use up 0.15 s, so without a restart about 6 frames would be left instead of 15.
    EXPECT_NEAR(ShakeFrames(1.0f / 60.0f), 15, 1);

    shake_->shakeDuration = 0.25f;
    // At scale zero frames pass but game time does not, so the camera stays displaced.
    engine::Time::SetTimeScale(0.0f);
    harness_.Step(30);
    EXPECT_EQ(shake_->shakeDuration, 0.25f);
    EXPECT_NE(Offset(), glm::vec3(0.0f));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CameraShakeTest, ReEnablingTakesTheCurrentPositionAsRest) {
    shake_->SetEnabled(false);
    shake_->GetTransform().SetLocalPosition({5, 5, -10});
    shake_->SetEnabled(true);
    harness_.Step(1);
    EXPECT_EQ(shake_->GetTransform().LocalPosition(), glm::vec3(5, 5, -10));
}

}  // namespace
}  // namespace shell
