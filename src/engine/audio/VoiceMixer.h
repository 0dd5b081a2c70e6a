#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftLimiter.h"

namespace engine {

// A playing voice: a slot index plus the generation it was started with. It stops answering once
// the voice has ended or was stopped, even if the slot plays something else by then.
struct VoiceId {
    uint32_t index = std::numeric_limits<uint32_t>::max();
    uint32_t generation = 0;
    bool IsNone() const { return index == std::numeric_limits<uint32_t>::max(); }
};

struct VoiceStart {
    AudioClipPtr clip{};
    float gain = 1.0f;   // before the group and master gains
    float pitch = 1.0f;  // 0.1 to 3; 2 plays twice as fast and an octave up
    bool loop = false;
    AudioGroup group = AudioGroup::Sound;
};

// Our own mixer: resamples every voice to the output rate, applies its gains, and sums them into
// interleaved stereo floats through a soft limiter. Positions are fixed-point and move only here, by
// whole output frames, so rendering and the silent Advance land every voice on the same sample.
class VoiceMixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 3.0f;

    explicit VoiceMixer(int outputRate);

    int OutputRate() const { return outputRate_; }
    void SetOutputRate(int outputRate);

    // When every slot is busy the oldest voice that does not loop makes way; with none, the start
    // is refused (logged) and the id is none.
    VoiceId Start(const VoiceStart& start);
    // Fades out over a few milliseconds when rendering, so a cut never clicks. The id ends at once.
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetGain(VoiceId id, float gain);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    void SetGroup(VoiceId id, AudioGroup group);

    // Started, not stopped and not at its end yet; paused voices are alive.
    bool IsAlive(VoiceId id) const;
    // Alive and not paused.
    bool IsSounding(VoiceId id) const;
    // Seconds into the clip; 0 for an id that is no longer alive.
    double Position(VoiceId id) const;
    int ActiveVoices() const;

    void SetGroupGain(AudioGroup group, float gain) { groupGains_[static_cast<size_t>(group)] = gain; }
    void SetMasterGain(float gain) { masterGain_ = gain; }

    // Overwrites `frames` stereo frames and moves every voice on by as much.
    void Render(float* interleavedStereo, int frames);
    // Moves every voice on as Render would, without producing sound.
    void Advance(int frames);

private:
    struct Voice {
        AudioClipPtr clip;
        uint64_t position = 0;  // clip frames, 32.32 fixed point
        uint64_t step = 0;
        uint64_t end = 0;  // clip length, same units
        uint64_t order = 0;
        float pitch = 1.0f;
        float gain = 1.0f;
        float appliedGain = 0.0f;
        uint32_t generation = 0;
        AudioGroup group = AudioGroup::Sound;
        bool active = false;
        bool fresh = false;  // not rendered yet: starts at full gain, no fade-in
        bool loop = false;
        bool paused = false;
        bool releasing = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    uint64_t StepFor(const Voice& voice) const;
    float TargetGain(const Voice& voice) const;
    int PickSlot();
    void Free(Voice& voice);
    // Renders one voice into the mix; false when it ended inside this block.
    template <int Channels>
    bool Mix(Voice& voice, float* out, int frames);
    bool Skip(Voice& voice, int frames);

    int outputRate_;
    float rampFrames_ = 1.0f;
    std::vector<Voice> voices_;
    std::array<float, 2> groupGains_{1.0f, 1.0f};
    float masterGain_ = 1.0f;
    uint64_t nextOrder_ = 0;
    SoftLimiter limiter_;
    bool warnedFull_ = false;
};

}  // namespace engine
