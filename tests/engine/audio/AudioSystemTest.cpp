#include <gtest/gtest.h>

#include <memory>

#include "AudioFixture.h"

namespace engine::testing {
namespace {

class AudioSystemTest : public AudioTest {};

TEST_F(AudioSystemTest, ComponentsReachOneSystemThatTheEngineGetsOnFirstUse) {
    EXPECT_EQ(engine_.GetSystem<AudioSystem>(), nullptr);
    MakeSource({.clip = ConstantClip(0.1f, 1.0f)})->Play();
    AudioSystem* first = engine_.GetSystem<AudioSystem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&AudioSystem::Get(), first);
    EXPECT_FALSE(first->HasOutput());
}

TEST_F(AudioSystemTest, TheDeviceQueueIsKeptBetween40And60MillisecondsAhead) {
    struct Case {
        int queued;  // frames waiting in the device when the frame ends
        float frameSeconds;
        int rendered;
    };
    for (const Case c : {Case{1600, kFrame, 800},    // steady: one frame's time
                         Case{0, kFrame, 2400},      // starved, or the first frame: back up to 50 ms
                         Case{1600, 0.25f, 1280},    // a long frame: no more than 60 ms ahead
                         Case{3000, kFrame, 0},      // the device fell behind: wait for it
                         Case{2500, 0.001f, 48}}) {  // a very short frame adds only its own time
        std::vector<float> sink;
        AudioSystem::Get().SetOutput(std::make_unique<CaptureOutput>(sink, 48000, c.queued));
        engine_.RunFrame(c.frameSeconds);
        EXPECT_EQ(sink.size(), 2u * static_cast<size_t>(c.rendered)) << c.queued << " queued";
        AudioSystem::Get().SetOutput(nullptr);
    }
}

TEST_F(AudioSystemTest, TheMixerFollowsTheOutputRate) {
    std::vector<float> sink;
    AudioSystem::Get().SetOutput(std::make_unique<CaptureOutput>(sink, 44100, 44100 / 30));
    AudioSource* source = MakeSource({.clip = ConstantClip(0.1f, 1.0f, 22050)});
    source->Play();
    Frames(30);
    EXPECT_EQ(sink.size(), 2u * 735u * 30u);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
