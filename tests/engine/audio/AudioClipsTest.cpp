/*
 * Checks the built-in sounds by walking AudioClips::Names() and measuring what Get() returns for
 * each name. The name decides the rules: music, other loops and one-off effects have different
 * length limits, and loops must join at their seam where effects must fade to almost nothing. The
 * remaining tests cover the cache behind Get() and the silent mode, a static switch that has to be
 * off again before another test asks for a clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "AudioFixture.h"
#include "engine/audio/AudioClips.h"
#include "engine/platform/Log.h"

namespace engine::testing {
namespace {

bool IsMusic(std::string_view name) {
    return name.starts_with("music_");
}

// Music counts as a loop here, so a caller that treats music apart has to ask IsMusic first.
bool IsLoop(std::string_view name) {
    return IsMusic(name) || name.starts_with("engine_") || name == "spin";
}

// A loop clicks when the step from its last sample back to its first is larger than the steps
// the sound takes anyway around the seam.
bool JoinsWithoutAClick(const std::vector<float>& samples, int rate) {
    // At 22050 Hz this is 441 samples, and the clip needs at least that many: the indices below
    // are not checked against its size.
    const size_t around = static_cast<size_t>(rate / 50);  // 20 ms either side
    float steepest = 0.0f;
    for (size_t i = 1; i < around; ++i) {
        steepest = std::max(steepest, std::fabs(samples[i] - samples[i - 1]));
        const size_t j = samples.size() - i;
        steepest = std::max(steepest, std::fabs(samples[j] - samples[j - 1]));
    }
    return std::fabs(samples.back() - samples.front()) <= steepest;
}

TEST(AudioClips, EveryPresetIsAudibleFiniteUnclippedAndOfASensibleLength) {
    for (const std::string_view name : AudioClips::Names()) {
        SCOPED_TRACE(std::string(name));
        const AudioClipPtr clip = AudioClips::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), AudioClips::kSampleRate);
        const std::vector<float>& samples = clip->Samples();
        // Has to come before Peak, which skips NaN because std::max keeps its first argument when
        // the comparison is false.
        ASSERT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        EXPECT_LE(Peak(samples), 0.9f);
        EXPECT_GT(Rms(samples), 0.02f);
        // Music is tested first because IsLoop accepts it too and would hold an 8 s tune to the 4
        // s limit.
        if (IsMusic(name)) {
            EXPECT_GE(clip->Length(), 8.0f);
            EXPECT_LE(clip->Length(), 20.0f);
        } else if (IsLoop(name)) {
            EXPECT_GE(clip->Length(), 0.25f);
            EXPECT_LE(clip->Length(), 4.0f);
        } else {
            EXPECT_GE(clip->Length(), 0.01f);
            EXPECT_LE(clip->Length(), 2.5f);
        }
    }
}

TEST(AudioClips, SoundEffectsFadeInAndOutSoTheyNeverClick) {
    for (const std::string_view name : AudioClips::Names()) {
        // Loops may start and end away from zero; LoopsJoinWithoutAClick judges their seam
        // instead.
        if (IsLoop(name)) {
            continue;
        }
        const std::vector<float>& samples = AudioClips::Get(name)->Samples();
        EXPECT_LT(std::fabs(samples.front()), 0.01f) << name;
        EXPECT_LT(std::fabs(samples.back()), 0.01f) << name;
    }
}

TEST(AudioClips, LoopsJoinWithoutAClick) {
    // The check itself: a sine cut at its crest does click.
    std::vector<float> cut(22050);
    // 110.25 Hz at 22050 Hz is 200 samples a cycle, so one second ends a quarter cycle past a
    // whole turn. The last sample is close to 0.5 and the first is 0, while neighbouring samples
    // differ by at most about 0.016.
    for (size_t i = 0; i < cut.size(); ++i) {
        cut[i] =
            0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 110.25f * static_cast<float>(i) / 22050.0f);
    }
    ASSERT_FALSE(JoinsWithoutAClick(cut, 22050));

    int loops = 0;
    for (const std::string_view name : AudioClips::Names()) {
        if (IsLoop(name)) {
            ++loops;
            EXPECT_TRUE(JoinsWithoutAClick(AudioClips::Get(name)->Samples(), AudioClips::kSampleRate))
                << name;
        }
    }
    // Without a minimum the test would pass with nothing checked if no name matched IsLoop.
    EXPECT_GE(loops, 6);
}

TEST(AudioClips, TheLibraryCoversEveryKindOfSoundAPartyGameNeeds) {
    const std::vector<std::string_view> names = AudioClips::Names();
    const std::set<std::string_view> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (const char* wanted :
         {"click",     "click_back", "coin",   "pop",  "hit",     "bump",   "impact",
          "explosion", "engine_car", "whoosh", "jump", "step_a",  "step_b", "splash",
          "shot",      "powerup",    "beep",   "go",   "fanfare", "fail",   "music_menu"}) {
        EXPECT_TRUE(unique.contains(wanted)) << wanted;
    }
    EXPECT_GE(std::count_if(names.begin(), names.end(), IsMusic), 4);
    EXPECT_NE(AudioClips::Get("click")->Samples(), AudioClips::Get("click_back")->Samples());
}

TEST(AudioClips, AreRenderedOnceAndShared) {
    EXPECT_EQ(AudioClips::Get("coin"), AudioClips::Get("coin"));
}

TEST(AudioClips, AnUnknownNameIsLoggedOnceAndPlaysAShortSilence) {
    // Capturing starts before the first Get, the one expected to log; the second must return the
    // same cached silence without another message.
    LogCapture log;
    const AudioClipPtr first = AudioClips::Get("trumpet_solo");
    const AudioClipPtr second = AudioClips::Get("trumpet_solo");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Peak(first->Samples()), 0.0f);
    EXPECT_GT(first->Length(), 0.0f);
    EXPECT_LT(first->Length(), 0.1f);
    EXPECT_EQ(second, first);
    EXPECT_EQ(log.Count("trumpet_solo"), 1);
}

// Headless runs keep every clip's length without synthesising it, so playback positions and the
// end of every sound come out as with sound.
TEST(AudioClips, SilentClipsAreSilenceOfTheSameLengthAndSoundComesBackAfter) {
    // Silent mode outlives the test, so the destructor switches it off on any way out.
    struct Restore {
        ~Restore() { AudioClips::SetSilent(false); }
    } restore;
    for (const std::string_view name : AudioClips::Names()) {
        SCOPED_TRACE(std::string(name));
        // Fetched before silence is switched on, so the last check in the loop can show that the
        // silent clip did not take its place in the cache.
        const AudioClipPtr sounding = AudioClips::Get(name);
        AudioClips::SetSilent(true);
        const AudioClipPtr silent = AudioClips::Get(name);
        AudioClips::SetSilent(false);
        EXPECT_EQ(silent->Name(), name);
        EXPECT_EQ(silent->FrameCount(), sounding->FrameCount());
        EXPECT_EQ(silent->SampleRate(), sounding->SampleRate());
        EXPECT_TRUE(std::all_of(silent->Samples().begin(), silent->Samples().end(),
                                [](float s) { return s == 0.0f; }));
        EXPECT_EQ(AudioClips::Get(name), sounding) << "the sounding clip is the one cached";
    }
}

}  // namespace
}  // namespace engine::testing
