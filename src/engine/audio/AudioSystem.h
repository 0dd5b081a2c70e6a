#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// Owns the mixer levels, the listener volume and the voices, and moves playback on at the end of
// every frame by the frame's real time: into the output when there is one, silently otherwise.
class AudioSystem final : public EngineSystem {
public:
    // Without a device positions move at this rate, the same way for every run.
    static constexpr int kSilentRate = 48000;

    AudioSystem();

    // The running engine's audio, added to it on first use.
    static AudioSystem& Get();

    AudioMixer& Mixer() { return mixer_; }
    VoiceMixer& Voices() { return voices_; }

    float ListenerVolume() const { return listenerVolume_; }
    // 0-1; NaN is refused with a log line.
    void SetListenerVolume(float volume);

    // Null goes back to silent playback. The mixer follows the output's rate.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    bool HasOutput() const { return output_ != nullptr; }

    void OnEndOfFrame() override;

private:
    int FramesFor(float seconds);

    AudioMixer mixer_;
    VoiceMixer voices_;
    float listenerVolume_ = 1.0f;
    std::unique_ptr<AudioOutput> output_;
    std::vector<float> block_;
    double carry_ = 0.0;
    int64_t lastFrame_ = -1;
};

}  // namespace engine
