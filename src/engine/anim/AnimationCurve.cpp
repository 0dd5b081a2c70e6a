/*
 * Turns keys into a value at any time between them, with the sorting and slopes done once at
 * construction so that Evaluate only searches and blends.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    const auto bad = std::remove_if(keys.begin(), keys.end(), [](const Keyframe& key) {
        return !std::isfinite(key.time) || !std::isfinite(key.value);
    });
    if (bad != keys.end()) {
        Log::Error("animation keys that are not numbers left out");
        keys.erase(bad, keys.end());
    }
    // Stable, so two keys at the same time keep their given order and make a jump: inside the
    // curve, the later one holds from that time on.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
    slopes_.resize(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i) {
        slopes_[i] = Slope(i);
    }
}

float AnimationCurve::Slope(size_t index) const {
    if (index == 0 || index + 1 >= keys_.size()) {
        return 0.0f;
    }
    const Keyframe& before = keys_[index - 1];
    const Keyframe& after = keys_[index + 1];
    // The slope runs between the neighbours: keys (0, 0), (1, 3) and (2, 4) give the middle one 4
    // / 2 = 2. A span of 0 would divide by zero.
    const float span = after.time - before.time;
    return span > 0.0f ? (after.value - before.value) / span : 0.0f;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The last key at or before the time.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // For a time strictly between the first and last keys, next is neither begin nor end, so keys
    // i and i + 1 both exist.
    const size_t i = static_cast<size_t>(next - keys_.begin()) - 1;
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float s = (time - a.time) / span;
    switch (a.interpolation) {
        case Interpolation::Constant:
            return a.value;
        case Interpolation::Linear:
            return a.value + (b.value - a.value) * s;
        case Interpolation::Smooth: {
            const float s2 = s * s;
            const float s3 = s2 * s;
            // A Hermite blend. Slopes are per unit of time while s runs from 0 to 1, hence the
            // factor span.
            return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * slopes_[i] +
                   (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * slopes_[i + 1];
        }
    }
    return a.value;
}

}  // namespace engine
