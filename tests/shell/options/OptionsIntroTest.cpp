/*
 * Checks how stored slider settings become mixer levels and listener volume when the options scene
 * starts, and how muting is written back. The fixture registers one scene holding a single
 * component, so a test fills the store first, then calls Start, then reads the mixer, the listener
 * and the store. The last test needs no scene and checks the slider conversion alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "shell/options/OptionsIntro.h"
#include "shell/options/Volume.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

float Mixer(const char* name) {
    // No test here expects 123, so a lookup that leaves the value alone also fails the caller's
    // comparison.
    float value = 123.0f;
    EXPECT_TRUE(engine::AudioMixer::Main().GetFloat(name, value));
    return value;
}

class OptionsIntroTest : public ::testing::Test {
protected:
    OptionsIntroTest() : harness_(Options()) {
        harness_.Engine().Scenes().Register(
            0, "Options", [] { engine::GameObject::Create("OptionsIntro")->AddComponent<OptionsIntro>(); });
    }
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    void Start() {
        harness_.Load("Options");
        harness_.Step(1);
    }
    testsupport::SceneHarness harness_;
};

TEST_F(OptionsIntroTest, TheFirstRunWritesTheDefaultSliders) {
    Start();
    EXPECT_EQ(harness_.Store().GetFloat("SoundV"), 1.0f);
    EXPECT_EQ(harness_.Store().GetFloat("MusicV"), 0.6647319f);
    EXPECT_EQ(Mixer("SoundVolume"), 0.0f);
    // With no stored keys the music level is exactly -4, not the converted slider: 20 *
    // log10(0.6647319) is about -3.547, which the next test expects for the same slider once it is
    // stored.
    EXPECT_EQ(Mixer("MusicVolume"), -4.0f);
    EXPECT_FALSE(harness_.Store().HasKey("AudioCheck"));
    EXPECT_EQ(engine::AudioListener::GetVolume(), 1.0f);
}

TEST_F(OptionsIntroTest, LaterRunsConvertTheStoredSliders) {
    harness_.Store().SetFloat("SoundV", 0.5f);
    harness_.Store().SetFloat("MusicV", 0.6647319f);
    harness_.Store().SetInt("AudioCheck", 1);
    Start();
    // Half a slider is 20 * log10(0.5), about -6.02 dB. The levels are converted although the
    // sound is muted, because muting acts on the listener and not on the mixer.
    EXPECT_NEAR(Mixer("SoundVolume"), -6.0206f, 1e-3f);
    EXPECT_NEAR(Mixer("MusicVolume"), -3.547f, 1e-3f);
    EXPECT_EQ(engine::AudioListener::GetVolume(), 0.0f) << "muted from the start";
}

TEST_F(OptionsIntroTest, TheMuteButtonsSetTheListenerAndTheKey) {
    Start();
    OptionsIntro::Instance->OffAllSound();
    EXPECT_EQ(engine::AudioListener::GetVolume(), 0.0f);
    EXPECT_EQ(harness_.Store().GetInt("AudioCheck"), 1);
    OptionsIntro::Instance->OnAllSound();
    EXPECT_EQ(engine::AudioListener::GetVolume(), 1.0f);
    EXPECT_EQ(harness_.Store().GetInt("AudioCheck"), 0);
}

TEST(Volume, SlidersMapToDecibelsWithSilenceAtZero) {
    struct Case {
        float slider;
        float decibels;
    };
    // 20 * log10(0.0001) is exactly the -80 floor. Below that the plain formula would give minus
    // infinity for 0 and NaN for -1, so these inputs and NaN itself must land on the floor.
    const Case cases[] = {{1.0f, 0.0f},   {0.5f, -6.0206f}, {0.0001f, -80.0f},
                          {0.0f, -80.0f}, {-1.0f, -80.0f},  {std::nanf(""), -80.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(SliderToDecibels(c.slider), c.decibels, 1e-3f) << c.slider;
        EXPECT_TRUE(std::isfinite(SliderToDecibels(c.slider)));
    }
}

}  // namespace
}  // namespace shell
