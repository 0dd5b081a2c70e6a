/*
 * Makes sound clips, either from samples or as silence that has only a length.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/platform/Assert.h"

namespace engine {

// A frame is one sample per channel: 96000 stereo samples make 48000 frames. The division is
// guarded because members are set before the asserts run.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)),
      frames_(channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0) {
    ENGINE_ASSERT(sampleRate_ >= 8000 && sampleRate_ <= 192000, "clip sample rate outside 8-192 kHz");
    ENGINE_ASSERT(channels_ == 1 || channels_ == 2, "clips are mono or stereo");
    ENGINE_ASSERT(samples_.size() % static_cast<size_t>(channels_) == 0, "clip ends inside a frame");
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, int sampleRate, size_t frames) {
    auto clip = std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::vector<float>());
    // Without samples the constructor counted 0 frames, so the length is set here, before the clip
    // is handed out as const.
    clip->frames_ = frames;
    return clip;
}

}  // namespace engine
