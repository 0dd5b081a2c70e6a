#pragma once

#include <array>
#include <string_view>

namespace engine {

// The two groups every source is routed through.
enum class AudioGroup { Sound, Music };

// The game's mixer: one level in decibels per group, exposed under a parameter name. The levels
// last the whole run; scene loads do not reset them.
class AudioMixer {
public:
    static constexpr std::string_view kSoundVolume = "SoundVolume";
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // The mixer of the running engine.
    static AudioMixer& Main();

    // Clamps to -80..+20 dB (so a slider at 0, -inf dB, is silence). False for an unknown name or
    // NaN, which leave the level as it was.
    bool SetFloat(std::string_view name, float decibels);
    // False for an unknown name, leaving `out` untouched.
    bool GetFloat(std::string_view name, float& out) const;

    float GroupDecibels(AudioGroup group) const { return decibels_[Index(group)]; }
    float GroupGain(AudioGroup group) const { return DecibelsToGain(GroupDecibels(group)); }

    // -80 dB and below is exactly 0.
    static float DecibelsToGain(float decibels);

private:
    static size_t Index(AudioGroup group) { return static_cast<size_t>(group); }
    static bool Lookup(std::string_view name, AudioGroup& group);

    std::array<float, 2> decibels_{0.0f, 0.0f};
};

}  // namespace engine
