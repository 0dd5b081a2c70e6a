#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/platform/Assert.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    ENGINE_ASSERT(sampleRate_ >= 8000 && sampleRate_ <= 192000, "clip sample rate outside 8-192 kHz");
    ENGINE_ASSERT(channels_ == 1 || channels_ == 2, "clips are mono or stereo");
    ENGINE_ASSERT(samples_.size() % static_cast<size_t>(channels_) == 0, "clip ends inside a frame");
}

}  // namespace engine
