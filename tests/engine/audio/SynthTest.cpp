/*
 * Renders tones, step-sequenced music and sound recipes into plain sample vectors and checks them
 * by measurement: lengths, peaks, RMS levels and jumps between neighbouring samples. The music
 * tests build a recipe with OneTrack, render it, and may reduce the result to one level per step
 * with StepLevels. Loop seams are judged by one rule: the jump from the last sample back to the
 * first may not exceed the steepest jump inside the loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "AudioFixture.h"
#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/SoundRecipe.h"
#include "engine/audio/synth/Synth.h"

namespace engine::testing {
namespace {

using namespace engine::synth;

constexpr int kRate = 22050;

TEST(Synth, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        std::string name;
        float hz;  // 0: not a note
    };
    // C4 lies nine semitones under A4: 440 * 2^(-9/12) = 261.626. The refused names cover an
    // unknown letter, a missing octave, a bad accidental and a lower-case letter.
    for (const Case& c : {Case{"A4", 440.0f}, Case{"C4", 261.626f}, Case{"C#5", 554.365f},
                          Case{"Bb3", 233.082f}, Case{"A0", 27.5f}, Case{"H4", 0.0f}, Case{"A", 0.0f},
                          Case{"A#", 0.0f}, Case{"Ax4", 0.0f}, Case{"a4", 0.0f}}) {
        float hz = 0.0f;
        EXPECT_EQ(NoteFrequency(c.name.data(), c.name.size(), hz), c.hz > 0.0f) << c.name;
        if (c.hz > 0.0f) {
            EXPECT_NEAR(hz, c.hz, 0.01f) << c.name;
        }
    }
}

TEST(Synth, AToneFollowsItsEnvelopeAndEndsInSilence) {
    std::vector<float> out;
    AddTone({.wave = Wave::Square,
             .at = 0.1f,
             .gate = 0.2f,
             .hz = 220.0f,
             .level = 0.5f,
             .env = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.5f, .release = 0.1f}},
            kRate, out, false);
    // 0.1 s of lead-in, 0.2 s of gate and 0.1 s of release make 0.4 s, or 8820 samples. This must
    // be an ASSERT: the windows below read through a raw pointer, and the last one needs 8819
    // samples.
    ASSERT_NEAR(static_cast<double>(out.size()), 0.4 * kRate, 1.0);
    const auto window = [&](float from, float to) {
        return std::span<const float>(out.data() + static_cast<size_t>(from * kRate),
                                      static_cast<size_t>((to - from) * kRate));
    };
    EXPECT_EQ(Peak(window(0.0f, 0.1f)), 0.0f);
    EXPECT_NEAR(Peak(window(0.2f, 0.3f)), 0.25f, 0.03f);  // sustain: half of 0.5
    EXPECT_LT(Peak(window(0.39f, 0.4f)), 0.01f);
    EXPECT_EQ(out.back(), 0.0f);
}

TEST(Synth, ALowPassTakesTheEdgeOffANoise) {
    const auto roughness = [](const std::vector<float>& samples) {
        double sum = 0.0;
        for (size_t i = 1; i < samples.size(); ++i) {
            sum += std::fabs(samples[i] - samples[i - 1]);
        }
        // Dividing by the RMS takes loudness out, so the filtered noise can't pass just by being
        // quieter. The sum isn't averaged, so compare only vectors of the same length.
        return sum / Rms(samples);
    };
    std::vector<float> raw, filtered;
    const Tone noise{
        .wave = Wave::Noise, .gate = 0.3f, .hz = 0.0f, .env = {.attack = 0.01f, .sustain = 1.0f}};
    AddTone(noise, kRate, raw, false);
    Tone low = noise;
    low.filter = Filter::LowPass;
    low.cutoff = 500.0f;
    AddTone(low, kRate, filtered, false);
    EXPECT_LT(roughness(filtered), roughness(raw) / 5.0);
}

MusicRecipe OneTrack(std::string steps,
                     Envelope env = {.attack = 0.002f, .decay = 0.0f, .sustain = 1.0f, .release = 0.01f}) {
    // At 60 bpm and four steps per beat a step lasts 0.25 s, the length StepLevels assumes.
    return {.name = "test",
            .bpm = 60.0f,
            .tracks = {{.instrument = {.wave = Wave::Sine, .env = env, .gate = 1.0f},
                        .stepsPerBeat = 4,
                        .steps = std::move(steps)}}};
}

// RMS of each quarter-second step of a rendered loop.
std::vector<float> StepLevels(const std::vector<float>& samples) {
    std::vector<float> levels;
    const size_t step = kRate / 4;
    for (size_t at = 0; at + step <= samples.size(); at += step) {
        // Skips about 551 samples at each end of a 5512-sample step. That is more than OneTrack's
        // default attack (44 samples) and release (220), so the edges of a note don't blur the
        // level.
        levels.push_back(Rms(std::span<const float>(samples.data() + at + step / 10, step * 8 / 10)));
    }
    return levels;
}

TEST(StepSequencer, RestsAreSilentHoldsSustainAndShortTracksRepeat) {
    const std::vector<float> levels = StepLevels(RenderMusic(OneTrack("A4 - . A4 | . . . ."), kRate));
    ASSERT_EQ(levels.size(), 8u);  // the loop is as long as its longest track
    EXPECT_GT(levels[0], 0.1f);
    EXPECT_NEAR(levels[1], levels[0], 0.01f);
    // Can be exactly zero because the held note's 0.01 s release is over before the measured part
    // of this step begins.
    EXPECT_EQ(levels[2], 0.0f);
    EXPECT_GT(levels[3], 0.1f);

    MusicRecipe two = OneTrack("A4 . . .");
    two.tracks.push_back(
        {.instrument = two.tracks[0].instrument, .stepsPerBeat = 4, .steps = "C5 . . . . . . ."});
    const std::vector<float> both = StepLevels(RenderMusic(two, kRate));
    ASSERT_EQ(both.size(), 8u);
    EXPECT_GT(both[4], 0.05f) << "the one-beat track plays again in the second beat";
    EXPECT_LT(both[4], both[0]) << "alone this time";
}

TEST(StepSequencer, TheTailOfTheLastNoteRingsOnOverTheStartOfTheLoop) {
    const std::vector<float> samples = RenderMusic(
        OneTrack(". . . A4", {.attack = 0.002f, .decay = 2.0f, .sustain = 0.0f, .release = 0.2f}), kRate);
    ASSERT_EQ(samples.size(), static_cast<size_t>(kRate));
    // The note starts at 0.75 s and its 0.2 s release runs past the loop's end at 1 s, so the rest
    // must be added to the start, where the track has only rests.
    EXPECT_GT(Peak(std::span<const float>(samples.data(), kRate / 10)), 0.05f);
    float steepest = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i) {
        steepest = std::max(steepest, std::fabs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::fabs(samples.back() - samples.front()), steepest);
}

TEST(StepSequencer, BadStepsAreProgrammerErrors) {
    EXPECT_THROW(RenderMusic(OneTrack("A4 H4 . ."), kRate), std::logic_error);
    EXPECT_THROW(RenderMusic(OneTrack("A4 . ."), kRate), std::logic_error);  // not a whole beat
    // OneTrack doesn't check the steps; RenderMusic does, so the x is accepted once the drum is
    // set.
    MusicRecipe drums = OneTrack("x . . .");
    drums.tracks[0].instrument.drum = Drum::Kick;
    EXPECT_NO_THROW(RenderMusic(drums, kRate));
    drums.tracks[0].steps = "A4 . . .";
    EXPECT_THROW(RenderMusic(drums, kRate), std::logic_error);
}

TEST(SoundRecipe, LoopsRepeatWithoutASeamAndEffectsAreLevelledByLoudness) {
    const std::vector<float> loop =
        RenderSound({.name = "hum",
                     .loopSeconds = 0.5f,
                     .tones = {{.wave = Wave::Noise,
                                .gate = 1.0f,
                                .hz = 0.0f,
                                .env = {.attack = 0.0f, .sustain = 1.0f},
                                .filter = Filter::LowPass,
                                .cutoff = 300.0f},
                               {.gate = 1.0f, .hz = 97.0f, .env = {.attack = 0.0f, .sustain = 1.0f}}}},
                    kRate);
    ASSERT_EQ(loop.size(), static_cast<size_t>(kRate / 2));
    float steepest = 0.0f;
    for (size_t i = 1; i < loop.size(); ++i) {
        steepest = std::max(steepest, std::fabs(loop[i] - loop[i - 1]));
    }
    // Both tones outlast the 0.5 s loop, and 97 Hz makes 48.5 cycles in it, so the seam doesn't
    // close through a lucky pitch.
    EXPECT_LE(std::fabs(loop.back() - loop.front()), steepest);

    const std::vector<float> quiet =
        RenderSound({.name = "a", .loudness = 0.1f, .tones = {{.gate = 0.3f}}}, kRate);
    const std::vector<float> loud =
        RenderSound({.name = "b", .loudness = 0.2f, .tones = {{.gate = 0.3f}}}, kRate);
    EXPECT_NEAR(Peak(loud) / Peak(quiet), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
