#pragma once

namespace engine {

// Keeps a stereo mix below full scale without hard clipping. Below the knee the signal passes
// untouched; above it the gain drops at once onto a smooth curve under the ceiling and recovers
// slowly.
class SoftLimiter {
public:
    static constexpr float kKnee = 0.8f;
    static constexpr float kCeiling = 0.98f;

    explicit SoftLimiter(int sampleRate) { SetSampleRate(sampleRate); }
    void SetSampleRate(int sampleRate);
    void Process(float* interleavedStereo, int frames);

private:
    float reduction_ = 0.0f;
    float releaseCoefficient_ = 0.0f;
};

}  // namespace engine
