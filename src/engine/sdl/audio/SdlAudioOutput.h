#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The default SDL audio device in push mode: the audio system queues mixed frames from the main
// thread every frame, so there is no mixing thread of ours and nothing to lock. Only the opening
// runs on a thread of its own: without a sound card SDL can wait a tenth of a second for one.
class SdlAudioOutput final : public AudioOutput {
public:
    // A device opened, or nothing, with the line to log (on the main thread: the log is not
    // shared between threads).
    struct Opened {
        std::unique_ptr<SdlAudioOutput> output;
        std::string message;
        bool warning = false;
    };

    // Opens the device on another thread; nothing else of SDL's audio may run until it is done.
    static std::future<Opened> OpenInBackground();
    // Opens it on this thread.
    static Opened OpenNow();
    // Logs how the opening went and hands the device to the running engine's audio system. False
    // when there is no real device (none, or SDL_AUDIODRIVER=dummy); the game then runs silently
    // with the same playback positions.
    static bool Adopt(Opened opened);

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
