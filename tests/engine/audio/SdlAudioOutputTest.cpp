/*
 * Checks that under SDL's dummy driver no output is adopted, and that a source's position still
 * advances with the frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioFixture.h"
#include "engine/platform/Log.h"
#include "engine/sdl/audio/SdlAudioOutput.h"

namespace engine::testing {
namespace {

class SdlAudioOutputTest : public AudioTest {};

TEST_F(SdlAudioOutputTest, TheDummyDriverLeavesTheGameSilentWithTheSamePositions) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    EXPECT_FALSE(SdlAudioOutput::Adopt(SdlAudioOutput::OpenInBackground().get()));
    EXPECT_TRUE(log.Contains("silently"));
    EXPECT_FALSE(AudioSystem::Get().HasOutput());

    AudioSource* source = MakeSource({.clip = ConstantClip(0.1f, 1.0f, 22050), .pitch = 2.0f});
    source->Play();
    Frames(15);
    // 15 frames of 1/60 s make 0.25 s, and pitch 2 doubles that to 0.5 s of the clip.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
