/*
 * Checks how a frame is put together: which hooks run, in what order, how often and with which
 * time step. Stepper serves the timing tests by counting fixed steps and updates, while the order
 * tests compare the probes' journal. The timing tests play one frame first so that the component
 * has started, then reset their counters; the time left over from that frame still counts towards
 * the next fixed step.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

class Frame : public CoreTest {};

// Counts the fixed steps and remembers the frame time seen in each hook.
class Stepper : public Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    float fixedDelta = -1.0f;
    float updateDelta = -1.0f;
    // DeltaTime depends on who asks: here it gives the fixed step, in Update the frame's scaled
    // time.
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::DeltaTime();
    }
    void Update() override {
        ++updates;
        updateDelta = Time::DeltaTime();
    }
};

TEST_F(Frame, FixedStepsFollowScaledTimeAtFiftyPerSecond) {
    Stepper* stepper = GameObject::Create("s")->AddComponent<Stepper>();
    Frames(1);  // Start
    stepper->fixedSteps = 0;
    Frames(60);  // one second at 60 fps
    EXPECT_EQ(stepper->fixedSteps, 50);
    EXPECT_FLOAT_EQ(stepper->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(stepper->updateDelta, kFrame);
}

TEST_F(Frame, ALongFrameCatchesUpAtMostAThirdOfASecond) {
    Stepper* stepper = GameObject::Create("s")->AddComponent<Stepper>();
    Frames(1);
    stepper->fixedSteps = 0;
    // The 5 s are cut to 1/3 s. With the carried time 0.35 s are due, and 0.35 / 0.02 = 17.5,
    // hence 17 whole steps.
    Frames(1, 5.0f);
    // A third of a second plus the 1/60 s carried over from the first frame.
    EXPECT_EQ(stepper->fixedSteps, 17);
    EXPECT_NEAR(stepper->updateDelta, 1.0f / 3.0f, 1e-6f);
}

TEST_F(Frame, TimeScaleZeroStopsFixedStepsButNotUpdate) {
    Stepper* stepper = GameObject::Create("s")->AddComponent<Stepper>();
    Frames(1);
    stepper->fixedSteps = 0;
    stepper->updates = 0;
    Time::SetTimeScale(0.0f);
    const float before = Time::TimeSinceStart();
    Frames(120);
    EXPECT_EQ(stepper->fixedSteps, 0);
    EXPECT_EQ(stepper->updates, 120);
    EXPECT_EQ(stepper->updateDelta, 0.0f);
    EXPECT_EQ(Time::TimeSinceStart(), before);
    EXPECT_NEAR(Time::UnscaledTime(), 121.0f / 60.0f, 1e-4f);

    Time::SetTimeScale(0.5f);
    Frames(60);
    // 60 frames at half speed are 0.5 s of scaled time, and 0.5 / 0.02 = 25.
    EXPECT_EQ(stepper->fixedSteps, 25);
    Time::SetTimeScale(-1.0f);  // refused
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(Frame, FrameCountAdvancesOncePerFrame) {
    const int64_t before = Time::FrameCount();
    Frames(7);
    EXPECT_EQ(Time::FrameCount(), before + 7);
}

TEST_F(Frame, StepsRunInTheirOrder) {
    Probe* probe = MakeProbe("p");
    probe->Invoke(&Probe::Count, 0.0f);
    // A 0.02 s frame holds exactly one fixed step; with 1/60 s the first frame would have none.
    Frames(1, 0.02f);
    const std::vector<std::string> expected{"p.Awake",  "p.OnEnable", "p.Start",     "p.FixedUpdate",
                                            "p.Update", "p.Count",    "p.LateUpdate"};
    EXPECT_EQ(journal_, expected);
}

TEST_F(Frame, ASceneLoadRequestedMidFrameHappensAfterThatFramesLateUpdate) {
    engine_.Scenes().Register(1, "Next", [this] { MakeProbe("next"); });
    Probe* probe = MakeProbe("old");
    Frames(1);
    journal_.clear();
    probe->onUpdate = [](Probe&) {
        SceneManager::LoadScene("Next");
    };
    Frames(1);
    // Whether a fixed step falls into this frame depends on the time carried over, which has no
    // bearing on the load order.
    std::erase(journal_, "old.FixedUpdate");
    const std::vector<std::string> expected{"old.Update",    "old.LateUpdate", "old.OnDisable",
                                            "old.OnDestroy", "next.Awake",     "next.OnEnable"};
    EXPECT_EQ(journal_, expected);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
}

}  // namespace
}  // namespace engine::testing
