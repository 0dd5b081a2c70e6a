/*
 * Exercises coroutines that components start and the engine resumes during frames. Runner offers
 * one routine for each kind of wait, and each leaves marks as it gets further, so the tests start
 * a routine, step frames and count or read the marks. A routine runs up to its first wait inside
 * StartCoroutine; after that it moves only when a frame does. The later tests cover how routines
 * end: stopped, switched off or destroyed with their object, or by an exception.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "../platform/LoopbackServer.h"
#include "CoreFixture.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

// A component whose routines write the frame they reached into `marks`.
class Runner : public Component {
public:
    std::vector<std::string> marks;

    // Adds the frame number, as in "end@12". Most tests compare only the leading characters; the
    // zero-wait test checks the number as well.
    void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    Routine WaitSeconds(float seconds) {
        Mark("begin");
        co_await WaitForSeconds(seconds);
        Mark("end");
    }
    Routine WaitRealtime(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        Mark("real");
    }
    // A coroutine of Runner, not the fixture's Frames that advances the engine. Its first mark
    // comes after the first wait, so starting it leaves no mark.
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame();
            Mark("frame");
        }
    }
    Routine FixedSteps(int count) {
        for (int i = 0; i < count; ++i) {
            co_await WaitForFixedUpdate();
            // Read at the moment of resumption, so a routine woken outside the fixed step marks
            // "outside" and fails the test.
            Mark(Time::InFixedStep() ? "fixed" : "outside");
        }
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        Mark("end-of-frame");
    }
    // Holds a pointer, so each check sees the caller's current value. The flag has to outlive the
    // routine.
    Routine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        Mark("until");
    }
    Routine Outer() {
        Mark("outer");
        // The inner routine starts at once and marks "begin" before the outer one suspends. The
        // full order is outer, begin, end, after-inner.
        co_await StartCoroutine(WaitSeconds(0.1f));
        Mark("after-inner");
    }
    Routine SwitchSelfOff() {
        co_await NextFrame();
        // Deactivation ends the object's routines, this one included, but the step being run goes
        // on to the next co_await, which is never resumed.
        GetGameObject().SetActive(false);
        Mark("still-running-this-step");
        co_await NextFrame();
        Mark("never");
    }
    // `url` is taken by value, so the coroutine frame holds its own copy. The shared request also
    // lives in that frame and can be read after the wait.
    Routine Fetch(std::string url) {
        std::shared_ptr<HttpRequest> request = Device::Get(url);
        co_await WaitForRequest(request);
        Mark(request->Succeeded() ? "got " + request->Body() : "failed");
    }
    Routine Throws() {
        // Waits first, so the exception leaves through a frame and not through StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class Routines : public CoreTest {
protected:
    // Member initialisers run after the base class is constructed, so the fixture's engine already
    // exists when the object is created.
    Runner* runner_ = GameObject::Create("runner")->AddComponent<Runner>();
    void FramesOf(int count) { Frames(count); }
};

TEST_F(Routines, ARoutineRunsToItsFirstWaitAtOnce) {
    runner_->StartCoroutine(runner_->WaitSeconds(1.0f));
    ASSERT_EQ(runner_->marks.size(), 1u);
    EXPECT_EQ(runner_->marks[0].substr(0, 5), "begin");
}

TEST_F(Routines, WaitForSecondsUsesScaledTime) {
    runner_->StartCoroutine(runner_->WaitSeconds(0.5f));
    Time::SetTimeScale(0.0f);
    // With a scale of 0 a hundred frames add nothing to the wait. Once the scale is 1 again, 29
    // frames fall just short of 0.5 s and the thirtieth reaches it.
    FramesOf(100);
    EXPECT_EQ(runner_->marks.size(), 1u);
    Time::SetTimeScale(1.0f);
    FramesOf(29);
    EXPECT_EQ(runner_->marks.size(), 1u);
    FramesOf(1);
    EXPECT_EQ(runner_->marks.size(), 2u);
}

TEST_F(Routines, AWaitOfZeroStillResumesOnALaterFrame) {
    // Taken before the start, so the end mark must carry exactly the following frame's number.
    const int64_t frame = Time::FrameCount();
    runner_->StartCoroutine(runner_->WaitSeconds(0.0f));
    EXPECT_EQ(runner_->marks.size(), 1u);
    FramesOf(1);
    ASSERT_EQ(runner_->marks.size(), 2u);
    EXPECT_EQ(runner_->marks[1], "end@" + std::to_string(frame + 1));
}

TEST_F(Routines, RealtimeWaitsIgnoreTheTimeScale) {
    Time::SetTimeScale(0.0f);
    runner_->StartCoroutine(runner_->WaitRealtime(0.25f));
    // 0.25 s is about fifteen default frames: 14 are too few, 16 enough, although scaled time
    // stands still.
    FramesOf(14);
    EXPECT_TRUE(runner_->marks.empty());
    FramesOf(2);
    EXPECT_EQ(runner_->marks.size(), 1u);
}

TEST_F(Routines, NextFrameFixedStepAndEndOfFrameWaits) {
    runner_->StartCoroutine(runner_->Frames(3));
    FramesOf(3);
    EXPECT_EQ(runner_->marks.size(), 3u);

    runner_->marks.clear();
    runner_->StartCoroutine(runner_->FixedSteps(2));
    FramesOf(3);
    EXPECT_EQ(runner_->marks.size(), 2u);
    for (const std::string& mark : runner_->marks) {
        EXPECT_EQ(mark.substr(0, 5), "fixed");
    }

    runner_->marks.clear();
    runner_->StartCoroutine(runner_->AtEndOfFrame());
    FramesOf(1);
    EXPECT_EQ(runner_->marks.size(), 1u);
}

TEST_F(Routines, WaitUntilAndWaitingForAnotherRoutine) {
    bool ready = false;
    runner_->StartCoroutine(runner_->Until(&ready));
    FramesOf(5);
    EXPECT_TRUE(runner_->marks.empty());
    ready = true;
    FramesOf(1);
    EXPECT_EQ(runner_->marks.size(), 1u);

    runner_->marks.clear();
    runner_->StartCoroutine(runner_->Outer());
    // The inner 0.1 s takes about six frames. Five leave just the two opening marks; two more
    // bring both "end" and "after-inner".
    FramesOf(5);
    EXPECT_EQ(runner_->marks.size(), 2u);  // outer, begin
    FramesOf(2);
    ASSERT_EQ(runner_->marks.size(), 4u);
    EXPECT_EQ(runner_->marks[3].substr(0, 11), "after-inner");
}

TEST_F(Routines, ARoutineWaitsForAWebRequestPolledByTheFrame) {
    LoopbackServer server;
    runner_->StartCoroutine(runner_->Fetch(server.Url("/ok")));
    // The reply comes over a real socket and needs wall time, which stepping frames barely uses,
    // hence the sleep. The limit of 500 rounds gives it at least a second, and then the ASSERT
    // reports the missing mark.
    for (int i = 0; i < 500 && runner_->marks.empty(); ++i) {
        FramesOf(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(runner_->marks.size(), 1u);
    EXPECT_EQ(runner_->marks[0].substr(0, 9), "got hello");
}

TEST_F(Routines, StopCoroutineAndStopAll) {
    RoutineHandle first = runner_->StartCoroutine(runner_->WaitSeconds(0.1f));
    runner_->StartCoroutine(runner_->WaitSeconds(0.1f));
    runner_->StopCoroutine(first);
    FramesOf(10);
    EXPECT_EQ(runner_->marks.size(), 3u);  // two begins, one end
    runner_->StartCoroutine(runner_->WaitSeconds(0.1f));
    runner_->StartCoroutine(runner_->Frames(5));
    // Only the third "begin" is added to the three earlier marks, since Frames had not reached its
    // first mark. That makes 4.
    runner_->StopAllCoroutines();
    FramesOf(10);
    EXPECT_EQ(runner_->marks.size(), 4u);
    EXPECT_EQ(engine_.Routines().Count(), 0u);
}

TEST_F(Routines, DeactivationEndsRoutinesForGood) {
    runner_->StartCoroutine(runner_->WaitSeconds(0.1f));
    runner_->GetGameObject().SetActive(false);
    FramesOf(10);
    // Switching the object back on must not revive the wait: "begin" stays the only mark, and the
    // engine holds no routine.
    runner_->GetGameObject().SetActive(true);
    FramesOf(10);
    EXPECT_EQ(runner_->marks.size(), 1u);
    EXPECT_EQ(engine_.Routines().Count(), 0u);
}

TEST_F(Routines, ARoutineThatSwitchesItsOwnObjectOffFinishesItsStepAndEnds) {
    runner_->StartCoroutine(runner_->SwitchSelfOff());
    FramesOf(3);
    ASSERT_EQ(runner_->marks.size(), 1u);
    EXPECT_EQ(runner_->marks[0].substr(0, 23), "still-running-this-step");
    EXPECT_EQ(engine_.Routines().Count(), 0u);
}

TEST_F(Routines, RoutinesGoWithTheirDestroyedObject) {
    runner_->StartCoroutine(runner_->Frames(100));
    Destroy(&runner_->GetGameObject());
    FramesOf(1);
    // The runner is gone by now, so the test asks the engine and leaves `runner_` alone.
    EXPECT_EQ(engine_.Routines().Count(), 0u);
}

TEST_F(Routines, AnInactiveObjectCannotStartARoutine) {
    LogCapture log;
    runner_->GetGameObject().SetActive(false);
    // The refused start returns a handle that tests false. The empty marks show that the body did
    // not run even up to its first wait.
    EXPECT_FALSE(runner_->StartCoroutine(runner_->WaitSeconds(1.0f)));
    EXPECT_TRUE(log.Contains("inactive"));
    EXPECT_TRUE(runner_->marks.empty());
}

TEST_F(Routines, AnErrorInsideARoutineReachesTheFrameAndTheRoutineEnds) {
    runner_->StartCoroutine(runner_->Throws());
    // The error passes out of the frame to whoever steps it, and the failed routine is still
    // removed.
    EXPECT_THROW(FramesOf(1), std::runtime_error);
    EXPECT_EQ(engine_.Routines().Count(), 0u);
}

}  // namespace
}  // namespace engine::testing
