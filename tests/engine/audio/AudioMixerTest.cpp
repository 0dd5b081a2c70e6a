/*
 * Pins down how volume levels are accepted, stored and turned into gains. One table drives
 * SetFloat and GetFloat through good, out-of-range, NaN and unknown input on a mixer local to the
 * test, and another checks the decibel conversion. The tests on MixerInEngine use the shared
 * AudioMixer::Main() and the static listener volume instead, with an engine present.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"

namespace engine::testing {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct ParameterCase {
    std::string name;
    float set;
    bool accepted;
    float stored;  // what GetFloat reads afterwards (0 dB when refused)
};

class MixerParameters : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(MixerParameters, AreClampedToTheMixersRangeAndUnknownNamesAreRefused) {
    const ParameterCase c = GetParam();
    AudioMixer mixer;
    LogCapture log;
    EXPECT_EQ(mixer.SetFloat(c.name, c.set), c.accepted);
    // Outside the mixer's range of -80 to 20 dB, so it cannot be mistaken for a stored level.
    float read = 123.0f;
    const bool known = mixer.GetFloat(c.name, read);
    if (known) {
        EXPECT_EQ(read, c.stored);
    } else {
        EXPECT_EQ(read, 123.0f) << "an unknown name leaves the output alone";
    }
    // A refusal logs something and an accepted value nothing, even when it was clamped: -100 is
    // stored as -80 without a message.
    EXPECT_EQ(log.Lines().empty(), c.accepted);
}

// The index keeps the test names unique, since parameters repeat. NaN is refused although its name
// is known, so the 0 is read back; the last two names are unknown, and their stored value is not
// compared.
INSTANTIATE_TEST_SUITE_P(Cases, MixerParameters,
                         ::testing::Values(ParameterCase{"SoundVolume", -6.0206f, true, -6.0206f},
                                           ParameterCase{"MusicVolume", -3.5473f, true, -3.5473f},
                                           ParameterCase{"MusicVolume", -100.0f, true, -80.0f},
                                           ParameterCase{"SoundVolume", -kInf, true,
                                                         -80.0f},  // a slider at 0: 20 log10(0)
                                           ParameterCase{"SoundVolume", 35.0f, true, 20.0f},
                                           ParameterCase{"SoundVolume", kNaN, false, 0.0f},
                                           ParameterCase{"MasterVolume", -10.0f, false, 0.0f},
                                           ParameterCase{"soundvolume", -10.0f, false, 0.0f}),
                         [](const auto& info) { return info.param.name + "_" + std::to_string(info.index); });

TEST(AudioMixer, DecibelsBecomeGainsWithMinus80AsExactSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    for (const Case c :
         {Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}, Case{-kInf, 0.0f}, Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f},
          Case{-20.0f, 0.1f}, Case{20.0f, 10.0f}, Case{-79.9f, 1.0116e-4f}}) {
        // The tolerance scales with the gain, so it is zero for the silent cases. By the formula
        // 10^(dB / 20), -80 dB would be 0.0001 but has to be 0, while -79.9 dB still follows the
        // formula, which places the cut at -80.
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-4f) << c.decibels << " dB";
    }
    EXPECT_EQ(AudioMixer::DecibelsToGain(-80.0f), 0.0f);
}

class MixerInEngine : public AudioTest {};

TEST_F(MixerInEngine, LevelsLastAcrossSceneLoadsAndComeBackExactlyAfterAPause) {
    AudioMixer& mixer = AudioMixer::Main();
    // About -8.64 dB. It is compared exactly below, which a mixer that kept gains and converted
    // them back could miss by rounding.
    mixer.SetFloat("SoundVolume", 20.0f * std::log10(0.37f));
    mixer.SetFloat("MusicVolume", -4.0f);
    engine_.LoadNow(1);
    Frames(2);

    float sound = 0.0f;
    float music = 0.0f;
    ASSERT_TRUE(AudioMixer::Main().GetFloat("SoundVolume", sound));
    ASSERT_TRUE(AudioMixer::Main().GetFloat("MusicVolume", music));
    EXPECT_EQ(music, -4.0f);
    // The pause panel's round trip: read, silence both, write back what it read.
    mixer.SetFloat("SoundVolume", -80.0f);
    mixer.SetFloat("MusicVolume", -80.0f);
    mixer.SetFloat("SoundVolume", sound);
    mixer.SetFloat("MusicVolume", music);
    float after = 0.0f;
    mixer.GetFloat("SoundVolume", after);
    EXPECT_EQ(after, 20.0f * std::log10(0.37f));
}

TEST_F(MixerInEngine, ListenerVolumeIsClampedAndRefusesNaN) {
    struct Case {
        float set;
        float read;
        bool logged;
    };
    // The volume is static and carries over, so the order counts: NaN comes right after -1 was
    // clamped to 0 and must still read 0.
    for (const Case c : {Case{0.0f, 0.0f, false}, Case{0.4f, 0.4f, false}, Case{1.5f, 1.0f, false},
                         Case{-1.0f, 0.0f, false}, Case{kNaN, 0.0f, true}}) {
        LogCapture log;
        AudioListener::SetVolume(c.set);
        EXPECT_EQ(AudioListener::GetVolume(), c.read) << c.set;
        EXPECT_EQ(log.Contains("NaN"), c.logged) << c.set;
    }
}

}  // namespace
}  // namespace engine::testing
