#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The device queue is kept this far ahead: enough to ride out a slow frame, short enough that a
// sound started now is heard within about three frames.
constexpr double kQueueLowSeconds = 0.040;
constexpr double kQueueTargetSeconds = 0.050;
constexpr double kQueueHighSeconds = 0.060;

int SecondsToFrames(double seconds, int rate) {
    return static_cast<int>(seconds * rate);
}

}  // namespace

AudioSystem::AudioSystem() : voices_(kSilentRate) {}

AudioSystem& AudioSystem::Get() {
    return Engine::Current().GetOrAddSystem<AudioSystem>();
}

void AudioSystem::SetListenerVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Warning("listener volume set to NaN; kept at " + std::to_string(listenerVolume_));
        return;
    }
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    const int rate = output_ != nullptr ? output_->SampleRate() : kSilentRate;
    voices_.SetOutputRate(rate);
    block_.assign(2 * static_cast<size_t>(SecondsToFrames(kQueueHighSeconds, rate) + 1), 0.0f);
    carry_ = 0.0;
}

int AudioSystem::FramesFor(float seconds) {
    const double wanted = carry_ + static_cast<double>(std::max(0.0f, seconds)) * voices_.OutputRate();
    const double whole = std::floor(wanted);
    carry_ = wanted - whole;
    return static_cast<int>(whole);
}

void AudioSystem::OnEndOfFrame() {
    // Shutdown ends with one more end-of-frame call; a frame's time is played once.
    const int64_t frame = Time::FrameCount();
    if (frame == lastFrame_) {
        return;
    }
    lastFrame_ = frame;

    voices_.SetGroupGain(AudioGroup::Sound, mixer_.GroupGain(AudioGroup::Sound));
    voices_.SetGroupGain(AudioGroup::Music, mixer_.GroupGain(AudioGroup::Music));
    voices_.SetMasterGain(listenerVolume_);
    int frames = FramesFor(Time::UnscaledDeltaTime());
    if (output_ == nullptr) {
        voices_.Advance(frames);
        return;
    }
    // The device clock wins over the frame clock when they drift apart.
    const int rate = voices_.OutputRate();
    const int queued = std::max(0, output_->QueuedFrames());
    if (queued + frames < SecondsToFrames(kQueueLowSeconds, rate)) {
        frames = SecondsToFrames(kQueueTargetSeconds, rate) - queued;
    } else if (queued + frames > SecondsToFrames(kQueueHighSeconds, rate)) {
        frames = std::max(0, SecondsToFrames(kQueueHighSeconds, rate) - queued);
    }
    if (frames > 0) {
        voices_.Render(block_.data(), frames);
        output_->Queue(block_.data(), frames);
    }
}

}  // namespace engine
