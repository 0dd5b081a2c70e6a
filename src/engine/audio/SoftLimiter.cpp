#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kReleaseSeconds = 0.12f;

// Maps a peak above the knee onto (knee, ceiling), smoothly.
float Ceiling(float peak) {
    constexpr float kRoom = SoftLimiter::kCeiling - SoftLimiter::kKnee;
    return SoftLimiter::kKnee + kRoom * std::tanh((peak - SoftLimiter::kKnee) / kRoom);
}

}  // namespace

void SoftLimiter::SetSampleRate(int sampleRate) {
    releaseCoefficient_ = std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)));
}

void SoftLimiter::Process(float* interleavedStereo, int frames) {
    // Tracked as the reduction below unity: a gain creeping back up to 1 would stall on float
    // rounding just under it, while a reduction shrinks cleanly to 0.
    float reduction = reduction_;
    for (int i = 0; i < frames; ++i) {
        float& left = interleavedStereo[2 * i];
        float& right = interleavedStereo[2 * i + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        const float needed = peak > kKnee ? 1.0f - Ceiling(peak) / peak : 0.0f;
        reduction *= releaseCoefficient_;
        if (reduction < 1e-7f) {
            reduction = 0.0f;
        }
        reduction = std::max(reduction, needed);
        if (reduction > 0.0f) {
            left *= 1.0f - reduction;
            right *= 1.0f - reduction;
        }
    }
    reduction_ = reduction;
}

}  // namespace engine
