#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// How a curve goes from a key to the next one.
enum class Interpolation {
    Linear,
    Constant,  // holds the key's value until the next key (a step)
    Smooth     // a cubic through the keys, its slopes from the neighbouring keys, flat at the ends
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    Interpolation interpolation = Interpolation::Linear;  // toward the next key
};

// A value over time from keys in time order. Before the first key it holds the first value, after
// the last key the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys with times or values that are not numbers are logged and left out; the rest are sorted.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    float LastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    float Slope(size_t index) const;

    std::vector<Keyframe> keys_;
    std::vector<float> slopes_;  // each key's smooth slope, worked out once
};

}  // namespace engine
