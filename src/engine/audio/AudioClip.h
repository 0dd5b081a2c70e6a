#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Immutable PCM sound: float samples in [-1, 1], interleaved when there are two channels. Clips are
// shared between sources and voices, so nothing may change one after it is made.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    // Silence of the given length that stores no samples: what a run without sound keeps of a clip.
    static std::shared_ptr<const AudioClip> Silent(std::string name, int sampleRate, size_t frames);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Empty for a silent clip.
    const std::vector<float>& Samples() const { return samples_; }
    bool IsSilent() const { return samples_.empty(); }
    size_t FrameCount() const { return frames_; }
    // Seconds at normal pitch.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
    size_t frames_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
