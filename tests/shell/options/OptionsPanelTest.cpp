/*
 * Drives the options panel through its sliders and buttons and checks that the mixer, the store
 * and the visible icons follow. The fixture stores two slider values, loads a scene that builds
 * the panel and keeps the returned pointer, so each test starts with a built but closed panel.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "shell/options/Options.h"
#include "shell/ui/UiKit.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

class OptionsPanelTest : public ::testing::Test {
protected:
    OptionsPanelTest() : harness_(Options()) {
        // The values go in before the load because the panel takes its slider positions from the
        // store. They differ from each other, so swapped sliders would show.
        harness_.Store().SetFloat("SoundV", 0.25f);
        harness_.Store().SetFloat("MusicV", 0.75f);
        harness_.Engine().Scenes().Register(
            0, "Panel", [this] { options_ = BuildOptionsPanel(ui::MakeCanvas("Canvas")); });
        harness_.Load("Panel");
        harness_.Step(1);
    }
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    float Mixer(const char* name) {
        float value = 0.0f;
        engine::AudioMixer::Main().GetFloat(name, value);
        return value;
    }
    testsupport::SceneHarness harness_;
    shell::Options* options_ = nullptr;
};

TEST_F(OptionsPanelTest, TheSlidersShowTheStoredValuesAndDriveTheMixer) {
    EXPECT_FLOAT_EQ(options_->SoundSlider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(options_->MusicSlider->Value(), 0.75f);
    options_->SoundSlider->SetValue(0.5f);
    // One SetValue call has to reach both the mixer, in decibels, and the store, as the raw slider
    // value; no frame is stepped in between.
    EXPECT_NEAR(Mixer("SoundVolume"), -6.0206f, 1e-3f);
    EXPECT_EQ(harness_.Store().GetFloat("SoundV"), 0.5f);
    options_->MusicSlider->SetValue(0.0f);
    EXPECT_EQ(Mixer("MusicVolume"), -80.0f) << "silence, not minus infinity";
    EXPECT_EQ(harness_.Store().GetFloat("MusicV"), 0.0f);
}

TEST_F(OptionsPanelTest, TheNoneIconShowsAtTheBottomOnly) {
    options_->OpenOption();
    // The icon's limit lies from 0.003 inclusive to below 0.0031. A frame is stepped after each
    // change before the icon is read, with the panel open.
    options_->SoundSlider->SetValue(0.003f);
    harness_.Step(1);
    EXPECT_TRUE(options_->SoundNone->ActiveSelf());
    options_->SoundSlider->SetValue(0.0031f);
    harness_.Step(1);
    EXPECT_FALSE(options_->SoundNone->ActiveSelf());
}

TEST_F(OptionsPanelTest, OpenAndCloseShowAndHideThePanel) {
    EXPECT_FALSE(options_->OptionsPanel->ActiveSelf());
    options_->OpenOption();
    EXPECT_TRUE(options_->OptionsPanel->ActiveSelf());
    EXPECT_TRUE(harness_.Press("OptionsClose"));
    EXPECT_FALSE(options_->OptionsPanel->ActiveSelf());
}

}  // namespace
}  // namespace shell
