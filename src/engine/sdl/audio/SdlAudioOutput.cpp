/*
 * Opens the default sound device for queued stereo floats and feeds it for the audio system.
 * Opening returns the device, if there is one, together with the line to log, so it can run on a
 * worker thread while Adopt does the logging and the handover later. The device starts paused and
 * plays only once Adopt has installed it. A living output holds one use of SDL's audio subsystem
 * and gives it back when destroyed.
 */
#include "engine/sdl/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int kWantedRate = 48000;
// Two 4-byte floats make 8 bytes, so 4096 queued bytes are 512 frames.
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(float));

}  // namespace

std::future<SdlAudioOutput::Opened> SdlAudioOutput::OpenInBackground() {
    // The explicit policy matters: a deferred task would never report ready to a caller that only
    // polls.
    return std::async(std::launch::async, [] {
        Opened opened = OpenNow();
        SDL_TLSCleanup();  // what SDL keeps for this thread (its error text) goes with it
        return opened;
    });
}

SdlAudioOutput::Opened SdlAudioOutput::OpenNow() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {nullptr, std::string("no audio: ") + SDL_GetError() + "; the game runs silently", true};
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver == nullptr || std::string_view(driver) == "dummy") {
        // Given back here because no output exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {nullptr, "audio driver is \"dummy\"; the game runs silently", false};
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = nullptr;  // push mode: frames arrive through SDL_QueueAudio
    SDL_AudioSpec obtained{};
    // Only the rate may differ from the wish; SDL converts the rest, so obtained.freq is what gets
    // passed on.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        std::string message = std::string("no audio device: ") + SDL_GetError() + "; the game runs silently";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {nullptr, std::move(message), true};
    }
    return {std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device, obtained.freq)),
            "audio: " + std::string(driver) + " at " + std::to_string(obtained.freq) + " Hz", false};
}

bool SdlAudioOutput::Adopt(Opened opened) {
    if (opened.warning) {
        Log::Warning(opened.message);
    } else {
        Log::Info(opened.message);
    }
    if (opened.output == nullptr) {
        return false;
    }
    // Read before the move below empties opened.output.
    const uint32_t device = opened.output->device_;
    AudioSystem::Get().SetOutput(std::move(opened.output));
    SDL_PauseAudioDevice(device, 0);
    return true;
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::QueuedFrames() const {
    return static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame);
}

void SdlAudioOutput::Queue(const float* interleavedStereo, int frames) {
    if (SDL_QueueAudio(device_, interleavedStereo, static_cast<Uint32>(frames * kBytesPerFrame)) != 0) {
        Log::Warning(std::string("audio queue refused: ") + SDL_GetError());
    }
}

}  // namespace engine
