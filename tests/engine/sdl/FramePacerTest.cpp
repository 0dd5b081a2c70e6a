/*
 * These tests drive the frame pacer with a simulated clock, so they take no real time and give the
 * same numbers on each run. PacedLoop hands the pacer a clock and a sleep function that both work
 * on now_, and it records the sleeps asked for. Each call of Frame paces first and adds the work
 * afterwards, so a frame's work shows up in the delta of the next call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/FramePacer.h"

namespace engine::testing {
namespace {

// A clock that moves only when the pacer sleeps or the test says a frame took so long.
class PacedLoop {
public:
    // Both lambdas hold this, so a PacedLoop must stay where it was built. pacer_ is declared
    // last, which means the clock and the sleep list exist before it is constructed.
    PacedLoop()
        : pacer_([this] { return now_; },
                 [this](double seconds) {
                     sleeps_.push_back(seconds);
                     now_ += seconds + oversleep_;
                 }) {}

    float Frame(double workSeconds, int framesPerSecond = 60) {
        const float delta = pacer_.NextFrame(framesPerSecond);
        now_ += workSeconds;
        return delta;
    }

    double now_ = 100.0;
    double oversleep_ = 0.0;
    std::vector<double> sleeps_;
    FramePacer pacer_;
};

TEST(FramePacer, FramesComeSixtyASecondWhateverTheWorkTook) {
    PacedLoop loop;
    EXPECT_FLOAT_EQ(loop.Frame(0.004), 1.0f / 60.0f) << "the first frame counts one frame";
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(loop.Frame(0.004), 1.0 / 60.0, 1e-6);
    }
    ASSERT_FALSE(loop.sleeps_.empty());
    EXPECT_NEAR(loop.sleeps_.back(), 1.0 / 60.0 - 0.004, 1e-6) << "it sleeps out the rest of the frame";
}

TEST(FramePacer, OversleepingIsMadeUpByTheNextFrame) {
    PacedLoop loop;
    loop.oversleep_ = 0.001;
    loop.Frame(0.002);
    double total = 0.0;
    for (int i = 0; i < 60; ++i) {
        // Left uncorrected, 60 oversleeps of 0.001 s would add 0.06 s, thirty times the tolerance
        // below.
        total += loop.Frame(0.002);
    }
    EXPECT_NEAR(total, 1.0, 0.002) << "sixty frames still take a second";
}

TEST(FramePacer, ASlowFrameIsMeasuredAndTheLoopStartsCountingAfresh) {
    PacedLoop loop;
    loop.Frame(0.0);
    loop.Frame(0.1);  // a stall of six frames
    EXPECT_NEAR(loop.Frame(0.0), 0.1, 1e-6) << "the stall is the frame's time; the engine caps it";
    const size_t sleeps = loop.sleeps_.size();
    EXPECT_NEAR(loop.Frame(0.0), 1.0 / 60.0, 1e-6) << "no burst of unslept frames to catch up";
    // Exactly one more sleep shows that the frame after the stall was paced as usual.
    EXPECT_EQ(loop.sleeps_.size(), sleeps + 1);
}

TEST(FramePacer, NoCapMeansNoSleep) {
    PacedLoop loop;
    loop.Frame(0.003, 0);
    EXPECT_NEAR(loop.Frame(0.003, 0), 0.003, 1e-6);
    EXPECT_TRUE(loop.sleeps_.empty());
}

}  // namespace
}  // namespace engine::testing
