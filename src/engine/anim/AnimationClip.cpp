/*
 * Builds a clip from curves and events, each call returning the clip for chaining, and works out
 * how long it plays.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationClip& AnimationClip::Curve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    curves.push_back(PropertyCurve{std::move(path), property, AnimationCurve(std::move(keys)), {}});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::function<void()> call) {
    events.push_back(AnimationEvent{time, std::move(call)});
    return *this;
}

float AnimationClip::Length() const {
    if (std::isfinite(length) && length > 0.0f) {
        return length;
    }
    float last = 0.0f;
    for (const PropertyCurve& curve : curves) {
        last = std::max(last, curve.curve.LastTime());
    }
    // Events count too: with the last key at 0.5 and an event at 0.8, the clip lasts 0.8.
    for (const AnimationEvent& event : events) {
        last = std::max(last, event.time);
    }
    return last;
}

}  // namespace engine
