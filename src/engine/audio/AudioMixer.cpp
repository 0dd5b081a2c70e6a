/*
 * Stores one decibel level per audio group, reached by parameter name, and converts decibels to
 * linear gain. Setting a level touches no voice: AudioSystem reads the group gains at the end of a
 * frame and passes them to the voices.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

namespace engine {

AudioMixer& AudioMixer::Main() {
    return AudioSystem::Get().Mixer();
}

bool AudioMixer::Lookup(std::string_view name, AudioGroup& group) {
    if (name == kSoundVolume) {
        group = AudioGroup::Sound;
        return true;
    }
    if (name == kMusicVolume) {
        group = AudioGroup::Music;
        return true;
    }
    return false;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    AudioGroup group{};
    if (!Lookup(name, group)) {
        Log::Warning("audio mixer has no parameter \"" + std::string(name) + "\"; value ignored");
        return false;
    }
    // Tested before the clamp, because std::clamp would let NaN through to the stored level.
    if (std::isnan(decibels)) {
        Log::Warning("audio mixer parameter \"" + std::string(name) + "\" set to NaN; kept at " +
                     std::to_string(decibels_[Index(group)]) + " dB");
        return false;
    }
    decibels_[Index(group)] = std::clamp(decibels, kSilenceDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& out) const {
    AudioGroup group{};
    if (!Lookup(name, group)) {
        return false;
    }
    out = decibels_[Index(group)];
    return true;
}

// 20 dB is a factor of ten: 0 dB gives 1, 20 dB gives 10, -20 dB gives 0.1. The negated test also
// sends NaN to 0.
float AudioMixer::DecibelsToGain(float decibels) {
    if (!(decibels > kSilenceDb)) {
        return 0.0f;
    }
    return std::pow(10.0f, std::min(decibels, kMaxDb) / 20.0f);
}

}  // namespace engine
