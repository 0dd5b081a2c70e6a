/*
 * Plays flat clips through AudioSource and checks the two things a game can notice: the samples
 * reaching the device, and what IsPlaying() and Time() answer. A source has one main voice,
 * started by Play(), and any number of one-shots layered over it; volumes of source, group and
 * listener multiply on the way out. Expected values follow from the clip's constant level and from
 * frames of 1/60 s, so tests about timing alone run without a device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Objects.h"
#include "engine/platform/Log.h"

namespace engine::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class AudioSourceTest : public AudioTest {};

// amplitude is 0.5 times 10^(decibels / 20), or plain 0.5 when the parameter belongs to the other
// group. For -4 dB the gain is 0.631, which gives 0.31548.
struct GroupCase {
    AudioGroup group;
    std::string parameter;
    float decibels;
    float amplitude;  // of a 0.5 clip
};

class GroupLevels : public AudioTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupLevels, ReachTheOutputOfTheSourcesInTheGroup) {
    const GroupCase c = GetParam();
    CaptureSound();
    // Set before the source exists, so the level holds from the first sample and no glide shows up
    // in the frames compared.
    AudioMixer::Main().SetFloat(c.parameter, c.decibels);
    MakeSource({.clip = ConstantClip(0.5f, 1.0f), .loop = true, .playOnAwake = true, .group = c.group});
    Frames(3);
    const std::vector<float> heard = LastFrames(3);
    // LastFrames may return less than asked for, and an empty buffer would pass the loop below
    // with nothing compared.
    ASSERT_EQ(heard.size(), 3u * kFrameSamples);
    for (const float sample : heard) {
        ASSERT_NEAR(sample, c.amplitude, 1e-5f);
    }
    if (c.amplitude == 0.0f) {
        EXPECT_EQ(Peak(heard), 0.0f) << "exact silence, not just quiet";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupLevels,
                         ::testing::Values(GroupCase{AudioGroup::Sound, "SoundVolume", 0.0f, 0.5f},
                                           GroupCase{AudioGroup::Sound, "SoundVolume", -6.0206f, 0.25f},
                                           GroupCase{AudioGroup::Sound, "SoundVolume", -80.0f, 0.0f},
                                           GroupCase{AudioGroup::Music, "MusicVolume", -80.0f, 0.0f},
                                           GroupCase{AudioGroup::Music, "MusicVolume", -4.0f, 0.31548f},
                                           // the other group's level does not reach it
                                           GroupCase{AudioGroup::Sound, "MusicVolume", -80.0f, 0.5f},
                                           GroupCase{AudioGroup::Music, "SoundVolume", -80.0f, 0.5f}),
                         [](const auto& info) {
                             return std::string(info.param.group == AudioGroup::Sound ? "SoundSource"
                                                                                      : "MusicSource") +
                                    "_" + info.param.parameter + "_" + std::to_string(info.index);
                         });

TEST_F(AudioSourceTest, ListenerVolumeScalesEverythingAndZeroSilencesWhateverTheGroupsSay) {
    CaptureSound();
    MakeSource({.clip = ConstantClip(0.2f, 1.0f), .loop = true, .playOnAwake = true});
    MakeSource(
        {.clip = ConstantClip(0.2f, 1.0f), .loop = true, .playOnAwake = true, .group = AudioGroup::Music});
    // Both sources add up to 0.4, and the listener halves that to 0.2.
    AudioListener::SetVolume(0.5f);
    Frames(2);
    EXPECT_NEAR(LastFrames(1).back(), 0.2f, 1e-5f);
    AudioMixer::Main().SetFloat("SoundVolume", 6.0f);
    AudioListener::SetVolume(0.0f);
    // A level change glides within the frame that follows it, so the second frame is the one held
    // to exact silence.
    Frames(2);
    EXPECT_EQ(Peak(LastFrames(1)), 0.0f);
}

TEST_F(AudioSourceTest, PausingTheMixerFadesPlayingSoundsOutAndRestoringBringsThemBack) {
    CaptureSound();
    AudioSource* source = MakeSource({.clip = ConstantClip(0.5f, 1.0f), .loop = true, .playOnAwake = true});
    Frames(2);
    // The change is spread within one frame of 800 samples: the first is still above zero, the
    // last exactly zero. The voice runs on underneath, so restoring the level needs no new Play().
    AudioMixer::Main().SetFloat("SoundVolume", -80.0f);
    Frames(1);
    std::vector<float> frame = LastFrames(1);
    EXPECT_GT(frame.front(), 0.0f) << "a glide, not a click";
    EXPECT_EQ(frame.back(), 0.0f);
    EXPECT_TRUE(source->IsPlaying()) << "muted, still going";
    AudioMixer::Main().SetFloat("SoundVolume", 0.0f);
    Frames(1);
    EXPECT_NEAR(LastFrames(1).back(), 0.5f, 1e-6f);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainVoice) {
    CaptureSound();
    // Not started yet, so the first check hears the one-shots alone: 0.25 + 0.25 * 0.5 = 0.375, at
    // full level from the first sample. Play() then adds the main voice's 0.1.
    AudioSource* source = MakeSource({.clip = ConstantClip(0.1f, 1.0f)});
    source->PlayOneShot(ConstantClip(0.25f, 0.5f));
    source->PlayOneShot(ConstantClip(0.25f, 0.2f), 0.5f);
    Frames(1);
    EXPECT_NEAR(LastFrames(1).front(), 0.375f, 1e-6f);
    source->Play();  // does not cut the one-shots
    Frames(1);
    EXPECT_NEAR(LastFrames(1).back(), 0.475f, 1e-6f);

    // Has to end the one-shots too: both still have time left and would keep IsPlaying() true.
    source->Stop();
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(ConstantClip(0.25f, 0.5f));
    source->PlayOneShot(ConstantClip(0.25f, 0.2f));
    Frames(15);  // 0.25 s: the short one is over, the long one is not
    EXPECT_NEAR(LastFrames(1).back(), 0.25f, 1e-6f);
    EXPECT_TRUE(source->IsPlaying());
    // 31 frames in total are 0.517 s, just past the 0.5 s shot. The main voice is stopped, so
    // IsPlaying() has been answering for the one-shots.
    Frames(16);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumePitchAndMuteReachVoicesAlreadyPlaying) {
    CaptureSound();
    AudioSource* source = MakeSource({.clip = ConstantClip(0.5f, 1.0f), .loop = true});
    source->Play();
    source->PlayOneShot(ConstantClip(0.2f, 1.0f), 0.5f);
    Frames(1);
    source->SetVolume(0.5f);
    Frames(1);
    // 0.5 * 0.5 from the main voice plus 0.2 * 0.5 * 0.5 from the one-shot, whose own scale
    // multiplies with the source's volume.
    EXPECT_NEAR(LastFrames(1).back(), 0.3f, 1e-6f);
    source->SetMute(true);
    Frames(1);
    EXPECT_EQ(LastFrames(1).back(), 0.0f);
    EXPECT_TRUE(source->IsPlaying());
    // Time() counts seconds of the clip, so six frames at pitch 2 move it by 0.2 s, muted or not.
    // It stands at about 0.05 s here, far enough from the end of the clip that the loop does not
    // wrap.
    const float before = source->Time();
    source->SetPitch(2.0f);
    Frames(6);
    EXPECT_NEAR(source->Time() - before, 2.0f * 6.0f * kFrame, 1e-4f);
}

enum class SwitchOff { Deactivate, Disable, DeactivateParent, Destroy };

std::string SwitchOffName(SwitchOff how) {
    switch (how) {
        case SwitchOff::Deactivate:
            return "Deactivate";
        case SwitchOff::Disable:
            return "Disable";
        case SwitchOff::DeactivateParent:
            return "DeactivateParent";
        case SwitchOff::Destroy:
            break;
    }
    return "Destroy";
}

class SwitchedOff : public AudioTest, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(SwitchedOff, SourcesStopEveryVoiceAndStaySilentWhenSwitchedBackOn) {
    CaptureSound();
    GameObject* parent = GameObject::Create("parent");
    AudioSource* source = MakeSource({.clip = ConstantClip(0.3f, 1.0f), .loop = true}, parent);
    source->Play();
    source->PlayOneShot(ConstantClip(0.3f, 1.0f));
    Frames(2);
    switch (GetParam()) {
        case SwitchOff::Deactivate:
            source->GetGameObject().SetActive(false);
            break;
        case SwitchOff::Disable:
            source->SetEnabled(false);
            break;
        case SwitchOff::DeactivateParent:
            parent->SetActive(false);
            break;
        case SwitchOff::Destroy:
            Destroy(&source->GetGameObject());
            break;
    }
    Frames(1);
    EXPECT_EQ(LastFrames(1).back(), 0.0f);
    // The source was destroyed with its object, so the pointer must not be used from here on.
    if (GetParam() == SwitchOff::Destroy) {
        return;
    }
    EXPECT_FALSE(source->IsPlaying());
    // Switches on whatever the case switched off. The source does not set playOnAwake, so neither
    // the loop nor the one-shot may start again.
    parent->SetActive(true);
    source->GetGameObject().SetActive(true);
    source->SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Peak(LastFrames(1)), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchedOff,
                         ::testing::Values(SwitchOff::Deactivate, SwitchOff::Disable,
                                           SwitchOff::DeactivateParent, SwitchOff::Destroy),
                         [](const auto& info) { return SwitchOffName(info.param); });

// A 1 s clip lasts 60 / pitch frames and is still playing one frame earlier: 60 / 2 = 30 gives 29,
// and 60 / 0.5 = 120 gives 119.
struct PitchTiming {
    float pitch;
    int lastPlayingFrame;  // of a 1 s clip, 60 frames a second
    bool withDevice;
};

class PlaybackTiming : public AudioTest, public ::testing::WithParamInterface<PitchTiming> {};

TEST_P(PlaybackTiming, IsPlayingAndTimeFollowThePitchWithOrWithoutADevice) {
    const PitchTiming c = GetParam();
    if (c.withDevice) {
        CaptureSound();
    }
    // The clip's 22050 Hz differs from the device's 48 kHz and makes 367.5 samples a frame at
    // pitch 1, so the timing has to hold without whole sample steps.
    AudioSource* source = MakeSource({.clip = ConstantClip(0.1f, 1.0f, 22050), .pitch = c.pitch});
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    Frames(c.lastPlayingFrame);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), c.pitch * c.lastPlayingFrame * kFrame, 1e-4f);
    // The first frame reaches the end and the second absorbs rounding in the sum of sixtieths;
    // Time() then falls back to 0.
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaybackTiming,
                         ::testing::Values(PitchTiming{1.0f, 59, false}, PitchTiming{2.0f, 29, false},
                                           PitchTiming{0.5f, 119, false}, PitchTiming{3.0f, 19, false},
                                           PitchTiming{2.0f, 29, true}, PitchTiming{0.5f, 119, true}),
                         [](const auto& info) {
                             return "pitch" + std::to_string(static_cast<int>(info.param.pitch * 100)) +
                                    "pc_" + (info.param.withDevice ? "device" : "headless");
                         });

TEST_F(AudioSourceTest, BadPitchAndVolumeAreRepairedAndLoggedOncePerSource) {
    struct Case {
        float pitch;
        float expected;
    };
    AudioSource* source = MakeSource();
    LogCapture log;
    // Finite values are clamped to 0.1 to 3, while NaN gives 1 and not the 0.1 left by the case
    // before. Five of the seven values are bad, yet one message is logged.
    for (const Case c : {Case{1.5f, 1.5f}, Case{-1.0f, 0.1f}, Case{kNaN, 1.0f}, Case{0.0f, 0.1f},
                         Case{5.0f, 3.0f}, Case{0.05f, 0.1f}, Case{3.0f, 3.0f}}) {
        source->SetPitch(c.pitch);
        EXPECT_EQ(source->Pitch(), c.expected) << c.pitch;
    }
    EXPECT_EQ(log.Count("pitch"), 1);

    struct VolumeCase {
        float volume;
        float expected;
    };
    // NaN keeps the last volume here, unlike pitch, so it has to follow the 0.4 case. The volume
    // message is counted apart from the one for pitch.
    for (const VolumeCase c :
         {VolumeCase{0.4f, 0.4f}, VolumeCase{kNaN, 0.4f}, VolumeCase{-0.5f, 0.0f}, VolumeCase{2.0f, 1.0f}}) {
        source->SetVolume(c.volume);
        EXPECT_EQ(source->Volume(), c.expected) << c.volume;
    }
    EXPECT_EQ(log.Count("volume"), 1);

    LogCapture made;
    // Two bad fields in one definition share a single log line.
    AudioSource* bad = MakeSource({.volume = 7.0f, .pitch = kNaN});
    EXPECT_EQ(bad->Volume(), 1.0f);
    EXPECT_EQ(bad->Pitch(), 1.0f);
    EXPECT_EQ(made.Lines().size(), 1u);
}

TEST_F(AudioSourceTest, ABadOneShotVolumeIsClampedButNaNSkipsTheShot) {
    CaptureSound();
    AudioSource* source = MakeSource();
    LogCapture log;
    source->PlayOneShot(ConstantClip(0.25f, 1.0f), kNaN);
    EXPECT_FALSE(source->IsPlaying());
    // Clamped to 1, so the clip is heard at 0.25. The NaN shot and this one together leave one
    // line in the log.
    source->PlayOneShot(ConstantClip(0.25f, 1.0f), 4.0f);
    Frames(1);
    EXPECT_NEAR(LastFrames(1).back(), 0.25f, 1e-6f);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrOnASwitchedOffSourceIsIgnoredAndLoggedOnce) {
    AudioSource* source = MakeSource();
    LogCapture log;
    source->Play();
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("without a clip"), 1);

    source->SetClip(ConstantClip(0.1f, 1.0f));
    // A switched-off source is a second reason with a message of its own, logged although the
    // missing clip was reported before.
    source->GetGameObject().SetActive(false);
    source->Play();
    source->PlayOneShot(ConstantClip(0.1f, 1.0f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("switched-off"), 1);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayStartsOver) {
    AudioSource* source = MakeSource({.clip = ConstantClip(0.1f, 2.0f)});
    source->Play();
    // Lasts 2 s, so IsPlaying() turning false below shows that Pause() holds one-shots as well as
    // the main voice.
    source->PlayOneShot(ConstantClip(0.1f, 2.0f));
    Frames(30);
    source->Pause();
    Frames(30);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Frames(6);
    EXPECT_NEAR(source->Time(), 0.6f, 1e-4f);
    source->Play();
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingKeepsTheMainVoiceGoingUntilTheLoopIsSwitchedOff) {
    AudioSource* source = MakeSource({.clip = ConstantClip(0.1f, 0.25f), .loop = true});
    source->Play();
    Frames(60);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.0f, 1e-4f);  // four whole turns
    source->SetLoop(false);
    // A full turn of 0.25 s takes 15 frames, and the sixteenth is past the end.
    Frames(16);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsTheMainVoiceAndSoundsAtTheNextPlay) {
    AudioSource* source = MakeSource({.clip = ConstantClip(0.1f, 1.0f)});
    source->Play();
    Frames(3);
    source->SetClip(ConstantClip(0.1f, 2.0f));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // 1.5 s is past the end of the old 1 s clip but within the new 2 s one, which tells the two
    // apart.
    Frames(90);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryEnableAndIsOffByDefault) {
    AudioSource* quiet = MakeSource({.clip = ConstantClip(0.1f, 1.0f)});
    AudioSource* eager = MakeSource({.clip = ConstantClip(0.1f, 1.0f), .playOnAwake = true});
    // No frame has run yet: playOnAwake starts the voice while the source is being created.
    EXPECT_FALSE(quiet->IsPlaying());
    EXPECT_TRUE(eager->IsPlaying());
    Frames(30);
    // Switching back on starts from the beginning and does not resume at 0.5 s.
    eager->GetGameObject().SetActive(false);
    eager->GetGameObject().SetActive(true);
    EXPECT_TRUE(eager->IsPlaying());
    EXPECT_EQ(eager->Time(), 0.0f);
}

TEST_F(AudioSourceTest, PersistentSourcesPlayOnAcrossSceneLoads) {
    AudioSource* music = MakeSource({.clip = ConstantClip(0.1f, 4.0f), .group = AudioGroup::Music});
    DontDestroyOnLoad(&music->GetGameObject());
    AudioSource* local = MakeSource({.clip = ConstantClip(0.1f, 4.0f)});
    music->Play();
    local->Play();
    Frames(30);
    engine_.LoadNow(1);
    // 30 frames on each side of the load make 60, or 1 s; a restart on loading would read 0.5.
    Frames(30);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
