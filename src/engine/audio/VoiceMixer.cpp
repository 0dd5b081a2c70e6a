/*
 * Runs a fixed set of voice slots and mixes them into interleaved stereo at the output rate. Start
 * claims a slot and returns its index with a generation number; calls that take an id go through
 * Find, which rejects ids whose slot was freed or reused. The owner then calls Render, which
 * resamples, fades and limits, or Advance, which only moves playback on; both free voices that
 * have ended. Positions are clip frames in 32.32 fixed point, so both paths move a playing voice
 * equally far for the same frame count.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr double kFixedOne = 4294967296.0;  // 2^32: one clip frame in fixed point
// Turns the low 32 bits of a position into a fraction: 0x80000000 becomes 0.5.
constexpr float kFractionScale = 1.0f / 4294967296.0f;
constexpr uint64_t kFractionMask = 0xffffffffull;
// Gain changes and stops glide over this long instead of jumping, which would click.
constexpr float kRampSeconds = 0.005f;

}  // namespace

VoiceMixer::VoiceMixer(int outputRate) : outputRate_(outputRate), voices_(kMaxVoices), limiter_(outputRate) {
    SetOutputRate(outputRate);
}

void VoiceMixer::SetOutputRate(int outputRate) {
    ENGINE_ASSERT(outputRate >= 8000 && outputRate <= 192000, "output rate outside 8-192 kHz");
    outputRate_ = outputRate;
    // 240 output frames at 48 kHz. Mix divides by this, so it must not reach 0.
    rampFrames_ = std::max(1.0f, kRampSeconds * static_cast<float>(outputRate));
    limiter_.SetSampleRate(outputRate);
    for (Voice& voice : voices_) {
        // Positions count clip frames and stay valid; only the step depends on the output rate.
        // Free slots are skipped because they hold no clip for StepFor to read.
        if (voice.active) {
            voice.step = StepFor(voice);
        }
    }
}

// Clip frames to move per output frame: a 22050 Hz clip at pitch 1 into 48000 Hz moves 0.459375,
// at pitch 2 0.91875. The minimum of 1 keeps a voice from standing still.
uint64_t VoiceMixer::StepFor(const Voice& voice) const {
    const double ratio = static_cast<double>(voice.pitch) * voice.clip->SampleRate() / outputRate_;
    return std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(ratio * kFixedOne)));
}

float VoiceMixer::TargetGain(const Voice& voice) const {
    return voice.gain * groupGains_[static_cast<size_t>(voice.group)] * masterGain_;
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
    return const_cast<Voice*>(static_cast<const VoiceMixer*>(this)->Find(id));
}

// A releasing voice counts as gone, so nothing can alter it while it fades. The generation test
// turns away ids from a slot's earlier voices.
const VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) const {
    if (id.index >= voices_.size()) {
        return nullptr;
    }
    const Voice& voice = voices_[id.index];
    if (!voice.active || voice.releasing || voice.generation != id.generation) {
        return nullptr;
    }
    return &voice;
}

// Takes a free slot first, then one that is already fading out, then the one-shot started longest
// ago: with orders 7, 4 and 9 the voice with 4 is cut. Loops are never taken, so the result is -1
// when they fill every slot.
int VoiceMixer::PickSlot() {
    int releasing = -1;
    int oldest = -1;
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        const Voice& voice = voices_[static_cast<size_t>(i)];
        if (!voice.active) {
            return i;
        }
        if (voice.releasing) {
            releasing = i;
        } else if (!voice.loop && (oldest < 0 || voice.order < voices_[static_cast<size_t>(oldest)].order)) {
            oldest = i;
        }
    }
    return releasing >= 0 ? releasing : oldest;
}

VoiceId VoiceMixer::Start(const VoiceStart& start) {
    ENGINE_ASSERT(start.clip != nullptr, "voice started without a clip");
    ENGINE_ASSERT(start.pitch >= kMinPitch && start.pitch <= kMaxPitch, "voice pitch outside 0.1-3");
    // An empty clip would make the end 0, and wrapping a loop takes the remainder by that end.
    if (start.clip->FrameCount() == 0) {
        return {};
    }
    const int slot = PickSlot();
    if (slot < 0) {
        if (!warnedFull_) {
            warnedFull_ = true;
            Log::Warning("all " + std::to_string(kMaxVoices) + " voices loop; \"" + start.clip->Name() +
                         "\" not played");
        }
        return {};
    }
    Voice& voice = voices_[static_cast<size_t>(slot)];
    // Read before the slot is wiped; raising it is what makes older ids for this slot stop
    // matching.
    const uint32_t generation = voice.generation + 1;
    voice = Voice{};
    voice.clip = start.clip;
    voice.generation = generation;
    voice.order = nextOrder_++;
    voice.pitch = start.pitch;
    voice.gain = start.gain;
    voice.loop = start.loop;
    voice.group = start.group;
    // Whole frames sit in the upper 32 bits, so a clip of 1102 frames ends at 1102 × 2^32.
    voice.end = static_cast<uint64_t>(start.clip->FrameCount()) << 32;
    voice.step = StepFor(voice);
    voice.active = true;
    // Makes the first Mix start at the target gain instead of gliding up to it.
    voice.fresh = true;
    return {static_cast<uint32_t>(slot), generation};
}

// The generation stays, as the next Start counts on from it. Dropping the clip releases the
// mixer's share in it.
void VoiceMixer::Free(Voice& voice) {
    voice.active = false;
    voice.releasing = false;
    voice.clip.reset();
}

void VoiceMixer::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (voice == nullptr) {
        return;
    }
    // These voices are not being heard, so there is nothing to fade. A paused one has to go now,
    // because Render skips it and its fade would never finish.
    if (voice->paused || voice->fresh || voice->appliedGain == 0.0f) {
        Free(*voice);
    } else {
        voice->releasing = true;
    }
}

void VoiceMixer::SetPaused(VoiceId id, bool paused) {
    if (Voice* voice = Find(id)) {
        voice->paused = paused;
    }
}

void VoiceMixer::SetGain(VoiceId id, float gain) {
    if (Voice* voice = Find(id)) {
        // Only the target changes here; Mix glides towards it.
        voice->gain = gain;
    }
}

void VoiceMixer::SetPitch(VoiceId id, float pitch) {
    ENGINE_ASSERT(pitch >= kMinPitch && pitch <= kMaxPitch, "voice pitch outside 0.1-3");
    if (Voice* voice = Find(id)) {
        voice->pitch = pitch;
        voice->step = StepFor(*voice);
    }
}

void VoiceMixer::SetLoop(VoiceId id, bool loop) {
    if (Voice* voice = Find(id)) {
        // Switched off in mid-play, the voice finishes its current pass and then ends, since the
        // position is wrapped on every pass.
        voice->loop = loop;
    }
}

void VoiceMixer::SetGroup(VoiceId id, AudioGroup group) {
    if (Voice* voice = Find(id)) {
        voice->group = group;
    }
}

bool VoiceMixer::IsAlive(VoiceId id) const {
    return Find(id) != nullptr;
}

bool VoiceMixer::IsSounding(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice != nullptr && !voice->paused;
}

double VoiceMixer::Position(VoiceId id) const {
    const Voice* voice = Find(id);
    if (voice == nullptr) {
        return 0.0;
    }
    // Frame 11025 of a 22050 Hz clip gives 0.5 seconds.
    return static_cast<double>(voice->position) / kFixedOne / voice->clip->SampleRate();
}

int VoiceMixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(
        voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.active && !voice.releasing; }));
}

// Moves the position without reading samples; false means a one-shot has reached its end.
bool VoiceMixer::Skip(Voice& voice, int frames) {
    voice.position += voice.step * static_cast<uint64_t>(frames);
    if (voice.position < voice.end) {
        return true;
    }
    if (!voice.loop) {
        return false;
    }
    // A remainder, not one subtraction, because a block can span a short loop several times: 990
    // plus 2030 frames in a loop of 1000 lands on 20.
    voice.position %= voice.end;
    return true;
}

// Adds one voice to the buffer; false tells Render to free the slot.
template <int Channels>
bool VoiceMixer::Mix(Voice& voice, float* out, int frames) {
    const float target = voice.releasing ? 0.0f : TargetGain(voice);
    if (voice.fresh) {
        voice.appliedGain = target;
        voice.fresh = false;
    }
    float gain = voice.appliedGain;
    if ((gain == 0.0f && target == 0.0f) || voice.clip->IsSilent()) {
        // Nothing to hear: only the play position moves (a silent clip fades out at once).
        return !voice.releasing && Skip(voice, frames);
    }
    const float* data = voice.clip->Samples().data();
    const uint64_t length = voice.clip->FrameCount();
    // Spreads the gap between the current and target gain over rampFrames_: from 1 to 0 at 48 kHz
    // is 1/240 per frame.
    const float rampStep = std::fabs(target - gain) / rampFrames_;
    const uint64_t step = voice.step;
    const uint64_t end = voice.end;
    const bool loop = voice.loop;
    uint64_t position = voice.position;
    for (int i = 0; i < frames; ++i) {
        const uint64_t index = position >> 32;
        const float fraction = static_cast<float>(position & kFractionMask) * kFractionScale;
        // Past the last frame a loop reads its first frame again, a one-shot reads silence.
        const uint64_t next = index + 1 < length ? index + 1 : (loop ? 0 : length);
        if (gain != target) {
            gain = gain < target ? std::min(gain + rampStep, target) : std::max(gain - rampStep, target);
        }
        for (int channel = 0; channel < Channels; ++channel) {
            const float a = data[index * Channels + channel];
            const float b = next < length ? data[next * Channels + channel] : 0.0f;
            // Linear interpolation: a fraction of 0.25 between samples 0 and 1 gives 0.25, then
            // the gain is applied.
            const float sample = (a + (b - a) * fraction) * gain;
            if constexpr (Channels == 1) {
                out[2 * i] += sample;
                out[2 * i + 1] += sample;
            } else {
                out[2 * i + channel] += sample;
            }
        }
        position += step;
        if (position >= end) {
            if (!loop) {
                return false;
            }
            position %= end;
        }
        // The fade after a Stop is complete, so the slot can be freed before the clip ends.
        if (gain == 0.0f && voice.releasing) {
            return false;
        }
    }
    // Worked on as locals in the loop and stored only for a voice that lives on.
    voice.position = position;
    voice.appliedGain = gain;
    return true;
}

void VoiceMixer::Render(float* interleavedStereo, int frames) {
    ENGINE_ASSERT(frames >= 0, "negative frame count");
    // Cleared first because each voice adds to what is already there.
    std::memset(interleavedStereo, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
    for (Voice& voice : voices_) {
        if (!voice.active || voice.paused) {
            continue;
        }
        const bool alive = voice.clip->Channels() == 1 ? Mix<1>(voice, interleavedStereo, frames)
                                                       : Mix<2>(voice, interleavedStereo, frames);
        if (!alive) {
            Free(voice);
        }
    }
    // Runs on the finished sum, since voices that are each within range can exceed it together.
    limiter_.Process(interleavedStereo, frames);
}

void VoiceMixer::Advance(int frames) {
    ENGINE_ASSERT(frames >= 0, "negative frame count");
    for (Voice& voice : voices_) {
        if (!voice.active || voice.paused) {
            continue;
        }
        // No sound is produced here, so a releasing voice needs no fade and is dropped at once.
        if (voice.releasing || !Skip(voice, frames)) {
            Free(voice);
            continue;
        }
        // Keeps the applied gain current, so a later Render does not glide from an outdated level.
        voice.appliedGain = TargetGain(voice);
        voice.fresh = false;
    }
}

}  // namespace engine
