#pragma once

#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The default SDL audio device in push mode: the audio system queues mixed frames from the main
// thread every frame, so there is no audio thread of ours and nothing to lock.
class SdlAudioOutput final : public AudioOutput {
public:
    // Opens the device and hands it to the running engine's audio system. False, with a log line,
    // when there is no real device (none, or SDL_AUDIODRIVER=dummy); the game then runs silently
    // with the same playback positions.
    static bool Open();

    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int SampleRate() const override { return sampleRate_; }
    int QueuedFrames() const override;
    void Queue(const float* interleavedStereo, int frames) override;

private:
    SdlAudioOutput(uint32_t device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}

    uint32_t device_;
    int sampleRate_;
};

}  // namespace engine
