/*
 * Drives a VoiceMixer directly, without an engine or a device, and checks the samples and voice
 * states that come out. A test starts voices from clips made in memory, moves time on with Render
 * or Advance, and then examines the output or asks about a voice by its id. Render writes
 * interleaved stereo, from which Channel picks one side; Advance moves the voices without
 * producing samples and must leave them in the same state. Many comparisons are exact on purpose,
 * since a constant clip should come through looping and pitch changes unaltered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/platform/Log.h"

namespace engine::testing {
namespace {

constexpr int kRate = 48000;

std::vector<float> RenderFrames(VoiceMixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    mixer.Render(out.data(), frames);
    return out;
}

// Zero counts as positive, so the samples -1, 0, 1 make one crossing, not two.
int ZeroCrossings(const std::vector<float>& samples) {
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++count;
        }
    }
    return count;
}

size_t LastSound(const std::vector<float>& samples) {
    size_t last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0.0f) {
            last = i;
        }
    }
    return last;
}

struct PitchCase {
    int clipRate;
    float pitch;
    float seconds;  // how long a 1 s clip lasts
};

class VoiceMixerPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(VoiceMixerPitch, LastsOneOverPitchAtTheSameLevelAndScaledFrequency) {
    const PitchCase c = GetParam();
    VoiceMixer mixer(kRate);
    const VoiceId id = mixer.Start({.clip = SineClip(300.0f, 0.5f, 1.0f, c.clipRate), .pitch = c.pitch});
    const std::vector<float> left =
        Channel(RenderFrames(mixer, static_cast<int>((c.seconds + 0.1f) * kRate)), 0);

    // The render runs 0.1 s past the expected end, so a voice that lasts too long is caught. Two
    // output frames of error are allowed.
    EXPECT_NEAR(static_cast<float>(LastSound(left)) / kRate, c.seconds, 2.0f / kRate);
    EXPECT_FALSE(mixer.IsAlive(id));
    // Stops at 90 percent of the voice's life, so the silence after it can't pull the RMS down.
    const std::span<const float> body(left.data(), static_cast<size_t>(c.seconds * 0.9f * kRate));
    EXPECT_NEAR(Peak(body), 0.5f, 0.01f);
    EXPECT_NEAR(Rms(body), 0.5f / std::sqrt(2.0f), 0.005f);
    // 300 Hz at pitch p is 300 p Hz: two crossings per cycle.
    EXPECT_NEAR(ZeroCrossings(std::vector<float>(body.begin(), body.end())) / (body.size() / float(kRate)),
                600.0f * c.pitch, 4.0f);
}

// The clip's rate and the pitch multiply into one step: a 22050 Hz clip at pitch 2 moves 22050 /
// 48000 * 2 = 0.91875 clip frames per output frame, and so lasts 0.5 s.
INSTANTIATE_TEST_SUITE_P(Cases, VoiceMixerPitch,
                         ::testing::Values(PitchCase{kRate, 1.0f, 1.0f}, PitchCase{kRate, 2.0f, 0.5f},
                                           PitchCase{kRate, 0.5f, 2.0f}, PitchCase{kRate, 3.0f, 1.0f / 3.0f},
                                           PitchCase{22050, 1.0f, 1.0f}, PitchCase{22050, 2.0f, 0.5f}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here and
                             // needs unique names, so the pitch is written in hundredths: 0.5
                             // gives pitch50pc.
                             return "clip" + std::to_string(info.param.clipRate) + "Hz_pitch" +
                                    std::to_string(static_cast<int>(info.param.pitch * 100)) + "pc";
                         });

TEST(VoiceMixer, ALoopWrapsWithoutAGapAtAnyPitch) {
    for (const float pitch : {1.0f, 1.37f, 2.9f}) {
        VoiceMixer mixer(kRate);
        // 100 frames, far shorter than a block, so it wraps many times inside one render.
        mixer.Start({.clip = ConstantClip(0.25f, 100.0f / kRate), .pitch = pitch, .loop = true});
        // 4800 frames wrap the 100-frame clip 48 times at pitch 1 and 139 times at pitch 2.9, so a
        // gap at the seam would show up as a dip.
        const std::vector<float> out = RenderFrames(mixer, 4800);
        for (const float sample : out) {
            ASSERT_EQ(sample, 0.25f) << "pitch " << pitch;
        }
    }
    // A sine of whole cycles keeps its smooth shape across the wrap: no step larger than the
    // sine's own steepest one.
    VoiceMixer mixer(kRate);
    // 480 Hz for 0.05 s is 24 whole cycles, so the clip's end meets its start.
    mixer.Start({.clip = SineClip(480.0f, 0.5f, 0.05f), .pitch = 1.3f, .loop = true});
    const std::vector<float> left = Channel(RenderFrames(mixer, kRate), 0);
    // A sine's largest slope is amplitude * 2 pi * frequency. Per output frame that is 0.5 * 2 pi
    // * 480 * 1.3 / 48000, about 0.041.
    const float steepest = 0.5f * 2.0f * std::numbers::pi_v<float> * 480.0f * 1.3f / kRate;
    for (size_t i = 1; i < left.size(); ++i) {
        ASSERT_LE(std::fabs(left[i] - left[i - 1]), steepest * 1.01f) << "at " << i;
    }
}

TEST(VoiceMixer, StopAndGainChangesGlideInsteadOfJumping) {
    VoiceMixer mixer(kRate);
    const VoiceId id = mixer.Start({.clip = ConstantClip(0.5f, 1.0f), .loop = true});
    RenderFrames(mixer, 480);

    // The clip's 0.5 at gain 0.5 heads for 0.25. The first frame must have moved already but not
    // arrived, and the reversed is_sorted demands that the level never rises on the way.
    mixer.SetGain(id, 0.5f);
    std::vector<float> left = Channel(RenderFrames(mixer, 480), 0);
    EXPECT_GT(left[0], 0.25f);
    EXPECT_LT(left[0], 0.5f);
    EXPECT_TRUE(std::is_sorted(left.rbegin(), left.rend()));
    EXPECT_EQ(left[300], 0.25f);  // there within 5 ms

    // The id dies at once while the sound still fades: IsAlive is false although the next render
    // begins above zero. After the fade the voice is no longer counted as active.
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsAlive(id));
    left = Channel(RenderFrames(mixer, 480), 0);
    EXPECT_GT(left[0], 0.0f);
    EXPECT_TRUE(std::is_sorted(left.rbegin(), left.rend()));
    EXPECT_EQ(left[300], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(VoiceMixer, AVoiceStartsAtFullLevelAndSilentGroupsAreExactlySilent) {
    VoiceMixer mixer(kRate);
    // With the music group at zero only the sound voice is left; a leak would lift the peak above
    // 0.5, up to 0.75. The first sample is already 0.5, as a new voice has no fade-in.
    mixer.SetGroupGain(AudioGroup::Music, 0.0f);
    mixer.Start({.clip = ConstantClip(0.5f, 1.0f), .group = AudioGroup::Sound});
    mixer.Start({.clip = ConstantClip(0.25f, 1.0f), .group = AudioGroup::Music});
    const std::vector<float> out = RenderFrames(mixer, 480);
    EXPECT_EQ(Peak(out), 0.5f);
    EXPECT_EQ(out.front(), 0.5f);
    EXPECT_EQ(out.back(), 0.5f);
}

TEST(VoiceMixer, ManyLoudVoicesNeverReachFullScaleAndQuietOnesPassUntouched) {
    VoiceMixer mixer(kRate);
    for (int i = 0; i < 32; ++i) {
        // The highest pitch is 1 + 0.05 * 31 = 2.55, within the accepted range. Without a limiter
        // the 32 voices could add up to 25.6.
        mixer.Start({.clip = SineClip(200.0f + 37.0f * i, 0.8f, 0.5f), .pitch = 1.0f + 0.05f * i});
    }
    const std::vector<float> loud = RenderFrames(mixer, kRate / 2);
    EXPECT_LT(Peak(loud), 1.0f);
    EXPECT_GT(Peak(loud), 0.8f);  // limited, not squashed

    // Once the limiter has recovered, a signal under its knee comes out exactly as it went in.
    RenderFrames(mixer, 3 * kRate);
    const AudioClipPtr sine = SineClip(300.0f, 0.5f, 0.2f);
    mixer.Start({.clip = sine});
    const std::vector<float> quiet = Channel(RenderFrames(mixer, 4800), 0);
    const std::vector<float>& expected = sine->Samples();
    for (size_t i = 0; i < quiet.size(); ++i) {
        ASSERT_NEAR(quiet[i], expected[i], 1e-6f) << "at " << i;
    }
}

TEST(VoiceMixer, AdvanceLandsEveryVoiceWhereRenderWould) {
    VoiceMixer rendered(kRate);
    VoiceMixer advanced(kRate);
    std::vector<VoiceId> a, b;
    const std::vector<VoiceStart> starts{
        {.clip = SineClip(300.0f, 0.5f, 0.3f, 22050), .pitch = 1.7f, .loop = true},
        {.clip = ConstantClip(0.1f, 0.9f), .pitch = 0.63f},
        {.clip = ConstantClip(0.1f, 0.4f, 44100), .pitch = 2.2f},
    };
    for (const VoiceStart& start : starts) {
        a.push_back(rendered.Start(start));
        b.push_back(advanced.Start(start));
    }
    for (int frame = 0; frame < 90; ++frame) {
        // Changing block sizes keep ends and wraps off a fixed grid. The 90 blocks hold 72090
        // frames: the shot at pitch 2.2 ends after about 8727, the one at 0.63 after about 68571,
        // and the loop goes on.
        const int frames = 800 + (frame % 3);
        RenderFrames(rendered, frames);
        advanced.Advance(frames);
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(rendered.IsAlive(a[i]), advanced.IsAlive(b[i])) << "voice " << i << " frame " << frame;
            ASSERT_EQ(rendered.Position(a[i]), advanced.Position(b[i]))
                << "voice " << i << " frame " << frame;
        }
    }
}

// A run without sound keeps only its clips' lengths: their voices must live exactly as long as
// the sounding ones, whether rendered or only advanced, and add nothing to what is heard.
TEST(VoiceMixer, ASilentClipLastsAsLongAsItsSoundingTwinAndAddsNothing) {
    struct Case {
        float seconds;
        int rate;
        float pitch;
        bool loop;
    };
    for (const Case c :
         {Case{0.3f, 48000, 1.0f, false}, Case{0.25f, 22050, 1.7f, false}, Case{0.05f, 44100, 0.6f, true}}) {
        const AudioClipPtr sounding = ConstantClip(0.5f, c.seconds, c.rate);
        // Built from the frame count, not from the seconds, so rounding can't make the twins
        // differ by a frame.
        const AudioClipPtr silent = AudioClip::Silent("twin", c.rate, sounding->FrameCount());
        EXPECT_EQ(silent->Length(), sounding->Length());
        for (const bool render : {true, false}) {
            VoiceMixer heard(kRate);
            VoiceMixer quiet(kRate);
            const VoiceId a = heard.Start({.clip = sounding, .pitch = c.pitch, .loop = c.loop});
            const VoiceId b = quiet.Start({.clip = silent, .pitch = c.pitch, .loop = c.loop});
            // 28000 frames are 0.58 s, enough for both one-shots to end (after 0.3 s and about
            // 0.15 s) and for the loop to wrap several times.
            for (int block = 0; block < 40; ++block) {
                RenderFrames(heard, 700);
                if (render) {
                    ASSERT_EQ(Peak(RenderFrames(quiet, 700)), 0.0f);
                } else {
                    quiet.Advance(700);
                }
                ASSERT_EQ(heard.IsAlive(a), quiet.IsAlive(b)) << "block " << block;
                ASSERT_EQ(heard.Position(a), quiet.Position(b)) << "block " << block;
            }
        }
    }
}

TEST(VoiceMixer, PausedVoicesHoldTheirPlaceInSilence) {
    VoiceMixer mixer(kRate);
    const VoiceId id = mixer.Start({.clip = ConstantClip(0.5f, 1.0f)});
    RenderFrames(mixer, 4800);
    // Pausing has no glide, unlike Stop: the very next render is silent from its first frame.
    // Neither Render nor Advance may move a paused voice, so it stays at 4800 / 48000 = 0.1 s.
    mixer.SetPaused(id, true);
    EXPECT_EQ(Peak(RenderFrames(mixer, 4800)), 0.0f);
    mixer.Advance(4800);
    EXPECT_TRUE(mixer.IsAlive(id));
    EXPECT_FALSE(mixer.IsSounding(id));
    EXPECT_DOUBLE_EQ(mixer.Position(id), 0.1);
    mixer.SetPaused(id, false);
    EXPECT_EQ(Peak(RenderFrames(mixer, 480)), 0.5f);
}

TEST(VoiceMixer, StereoClipsKeepTheirChannels) {
    VoiceMixer mixer(kRate);
    auto clip =
        std::make_shared<const AudioClip>("stereo", kRate, 2, std::vector<float>{0.3f, -0.2f, 0.3f, -0.2f});
    mixer.Start({.clip = clip, .loop = true});
    const std::vector<float> out = RenderFrames(mixer, 64);
    for (size_t i = 0; i < out.size(); i += 2) {
        ASSERT_EQ(out[i], 0.3f);
        ASSERT_EQ(out[i + 1], -0.2f);
    }
}

TEST(VoiceMixer, WhenFullTheOldestOneShotMakesWayButLoopsAreKept) {
    VoiceMixer mixer(kRate);
    // Started first, so the loop is the oldest voice of all and would be the one replaced if age
    // alone decided.
    const VoiceId loop = mixer.Start({.clip = ConstantClip(0.0f, 1.0f), .loop = true});
    std::vector<VoiceId> shots;
    for (int i = 1; i < VoiceMixer::kMaxVoices; ++i) {
        shots.push_back(mixer.Start({.clip = ConstantClip(0.0f, 1.0f)}));
    }
    const VoiceId extra = mixer.Start({.clip = ConstantClip(0.0f, 1.0f)});
    EXPECT_TRUE(mixer.IsAlive(extra));
    EXPECT_TRUE(mixer.IsAlive(loop));
    EXPECT_FALSE(mixer.IsAlive(shots.front()));
    EXPECT_TRUE(mixer.IsAlive(shots.back()));
    EXPECT_EQ(mixer.ActiveVoices(), VoiceMixer::kMaxVoices);

    VoiceMixer loops(kRate);
    for (int i = 0; i < VoiceMixer::kMaxVoices; ++i) {
        loops.Start({.clip = ConstantClip(0.0f, 1.0f), .loop = true});
    }
    // With a loop in every slot nothing may be replaced: Start returns a none id for a loop and a
    // one-shot alike, and the two refusals leave a single log entry.
    LogCapture log;
    EXPECT_TRUE(loops.Start({.clip = ConstantClip(0.0f, 1.0f), .loop = true}).IsNone());
    EXPECT_TRUE(loops.Start({.clip = ConstantClip(0.0f, 1.0f)}).IsNone());
    EXPECT_EQ(log.Count("voices"), 1);
}

TEST(VoiceMixer, AStaleIdNeverReachesTheVoiceThatReusedItsSlot) {
    VoiceMixer mixer(kRate);
    const VoiceId first = mixer.Start({.clip = ConstantClip(0.5f, 0.001f)});
    // 480 frames outlast the clip's 48, so its slot is free again. Both ids then share an index,
    // and calls through the old one must be ignored without an error.
    mixer.Advance(480);
    const VoiceId second = mixer.Start({.clip = ConstantClip(0.5f, 1.0f)});
    ASSERT_EQ(first.index, second.index);
    mixer.Stop(first);
    mixer.SetPaused(first, true);
    EXPECT_TRUE(mixer.IsSounding(second));
}

TEST(VoiceMixer, APitchOutsideTheRangeIsAProgrammerError) {
    VoiceMixer mixer(kRate);
    // The pitch cases above play 3.0, so the upper limit lies there or higher, but under 3.5.
    // Start({}) at the end is refused because it carries no clip.
    EXPECT_THROW(mixer.Start({.clip = ConstantClip(0.5f, 0.1f), .pitch = 3.5f}), std::logic_error);
    const VoiceId id = mixer.Start({.clip = ConstantClip(0.5f, 0.1f)});
    EXPECT_THROW(mixer.SetPitch(id, 0.0f), std::logic_error);
    EXPECT_THROW(mixer.Start({}), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
