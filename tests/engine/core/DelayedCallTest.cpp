/*
 * Tests method calls that a component asks for now and gets later: once or repeating, cancelled by
 * method or altogether, and timed in scaled game time. A test registers calls on a component,
 * plays frames of a chosen length, and counts how often the method ran. The later tests use Busy,
 * whose repeating method adds, cancels or restarts calls, or throws, from inside its own run. Two
 * rules matter most: a repeating call runs at most once per frame, and the list of calls may
 * change under it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "CoreFixture.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

class DelayedCallsTest : public CoreTest {};

TEST_F(DelayedCallsTest, ACallFiresAfterItsDelayInScaledTime) {
    Probe* probe = MakeProbe("p");
    probe->Invoke(&Probe::Count, 0.5f);
    EXPECT_TRUE(probe->IsInvoking(&Probe::Count));
    EXPECT_FALSE(probe->IsInvoking(&Probe::Other));
    Frames(29);
    EXPECT_EQ(probe->calls, 0);
    Frames(1);  // 30 frames = 0.5 s
    EXPECT_EQ(probe->calls, 1);
    EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(DelayedCallsTest, SeveralPendingCallsOfOneMethodEachFire) {
    Probe* probe = MakeProbe("p");
    probe->Invoke(&Probe::Count, 0.1f);
    probe->Invoke(&Probe::Count, 0.1f);
    probe->Invoke(&Probe::Count, 0.2f);
    Frames(15);
    EXPECT_EQ(probe->calls, 3);
}

TEST_F(DelayedCallsTest, AtTimeScaleZeroACallStandsStill) {
    Probe* probe = MakeProbe("p");
    probe->Invoke(&Probe::Count, 1.0f);
    Time::SetTimeScale(0.0f);
    Frames(600);  // ten seconds of frames
    EXPECT_EQ(probe->calls, 0);
    Time::SetTimeScale(1.0f);
    // One second is 60 frames; the 61st leaves room for rounding in the summed frame times.
    Frames(61);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(DelayedCallsTest, ARepeatingCallFiresAtMostOncePerFrame) {
    struct Case {
        float frameTime;
        int frames;
        int expectedCalls;
    };
    // The round clock's period, at 30, 60 and 144 frames per second.
    const Case cases[] = {{1.0f / 30.0f, 30, 30}, {1.0f / 60.0f, 60, 60}, {1.0f / 144.0f, 144, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameTime);
        Probe* probe = MakeProbe("p");
        probe->InvokeRepeating(&Probe::Count, 0.0f, 0.01667f);
        Frames(c.frames, c.frameTime);
        // At 30 fps about two periods pass per frame, yet 30 frames give 30 calls, not 60. At 144
        // fps a frame is shorter than the period, so 144 frames, or one second, give about 60. One
        // call either way is allowed for rounding.
        EXPECT_NEAR(probe->calls, c.expectedCalls, 1);
        if (c.frameTime > 0.01667f) {
            EXPECT_EQ(probe->calls, c.frames) << "once per frame, never a burst";
        }
        // Without this the probe would go on repeating during the next case.
        Destroy(&probe->GetGameObject());
        Frames(1);
    }
}

TEST_F(DelayedCallsTest, CancelInvokeByMethodOrAll) {
    Probe* probe = MakeProbe("p");
    probe->InvokeRepeating(&Probe::Count, 0.0f, 0.1f);
    probe->Invoke(&Probe::Other, 0.5f);
    probe->CancelInvoke(&Probe::Count);
    EXPECT_FALSE(probe->IsInvoking(&Probe::Count));
    EXPECT_TRUE(probe->IsInvoking(&Probe::Other));
    probe->CancelInvoke();
    EXPECT_FALSE(probe->IsInvoking());
    Frames(60);
    EXPECT_EQ(probe->calls, 0);
}

TEST_F(DelayedCallsTest, ACallOnADeactivatedObjectStillFires) {
    Probe* probe = MakeProbe("p");
    probe->Invoke(&Probe::Count, 0.1f);
    probe->GetGameObject().SetActive(false);
    Frames(10);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(DelayedCallsTest, CallsGoWithTheirDestroyedObject) {
    Probe* probe = MakeProbe("p");
    probe->InvokeRepeating(&Probe::Count, 0.1f, 0.1f);
    Destroy(&probe->GetGameObject());
    Frames(1);
    // Asks the engine for its total, since the probe is gone and can't be asked.
    EXPECT_EQ(engine_.Calls().Count(), 0u);
}

TEST_F(DelayedCallsTest, DueCallsRunInDueTimeOrder) {
    Probe* late = MakeProbe("late");
    Probe* early = MakeProbe("early");
    late->Invoke(&Probe::Count, 0.05f);
    early->Invoke(&Probe::Count, 0.01f);
    // One 0.1 s frame makes both calls due together. The late one was registered first, so running
    // them in order of registration would fail.
    Frames(1, 0.1f);
    EXPECT_EQ(Only(".Count"), (std::vector<std::string>{"early.Count", "late.Count"}));
}

// A repeating call that changes the list of calls while it runs.
class Busy : public Component {
public:
    std::function<void(Busy&)> whileRunning;
    int runs = 0;
    void Tick() {
        ++runs;
        if (whileRunning) {
            whileRunning(*this);
        }
    }
    void Spare() {}
};

TEST_F(DelayedCallsTest, ARepeatingCallMayChangeTheCallsWhileItRuns) {
    struct Case {
        const char* what;
        std::function<void(Busy&)> whileRunning;
        int runsAfterFiveFrames;
        bool stillRepeating;
    };
    const Case cases[] = {
        {"adds many calls",
         [](Busy& busy) {
             EXPECT_TRUE(busy.IsInvoking(&Busy::Tick));
             // Many additions at once, so that the list has to grow while one of its calls is
             // running.
             for (int i = 0; i < 64; ++i) {
                 busy.Invoke(&Busy::Spare, 10.0f);
             }
         },
         5, true},
        {"cancels itself", [](Busy& busy) { busy.CancelInvoke(&Busy::Tick); }, 1, false},
        {"cancels every call", [](Busy& busy) { busy.CancelInvoke(); }, 1, false},
        {"cancels itself and starts again",
         [](Busy& busy) {
             busy.CancelInvoke(&Busy::Tick);
             // A delay and a period of zero mean once per frame. The restarted call must wait for
             // the next frame, or Tick would restart itself without end.
             busy.InvokeRepeating(&Busy::Tick, 0.0f, 0.0f);
         },
         5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* busy = GameObject::Create("busy")->AddComponent<Busy>();
        busy->whileRunning = c.whileRunning;
        busy->InvokeRepeating(&Busy::Tick, 0.0f, 0.0f);
        Frames(5);
        EXPECT_EQ(busy->runs, c.runsAfterFiveFrames);
        EXPECT_EQ(busy->IsInvoking(&Busy::Tick), c.stillRepeating);
        Destroy(&busy->GetGameObject());
        Frames(1);
    }
}

TEST_F(DelayedCallsTest, ARepeatingCallThatThrowsStillRepeats) {
    auto* busy = GameObject::Create("busy")->AddComponent<Busy>();
    busy->whileRunning = [](Busy& self) {
        if (self.runs == 1) {
            throw std::runtime_error("boom");
        }
    };
    busy->InvokeRepeating(&Busy::Tick, 0.0f, 0.0f);
    // The exception leaves RunFrame, but the call stays registered: one run here and two in the
    // next frames make three.
    EXPECT_THROW(Frames(1), std::runtime_error);
    Frames(2);
    EXPECT_EQ(busy->runs, 3);
    EXPECT_TRUE(busy->IsInvoking(&Busy::Tick));
}

}  // namespace
}  // namespace engine::testing
