#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"

namespace engine {

class Component;

enum class WrapMode {
    Once,         // plays to the end, keeps the last pose and stops
    Loop,         // starts over at the end
    PingPong,     // runs back and forth
    ClampForever  // holds the last pose and keeps playing
};

enum class AnimatedProperty {
    PositionX,  // local position; anchored position on a UI element
    PositionY,
    PositionZ,
    RotationX,  // local Euler angles, degrees
    RotationY,
    RotationZ,
    ScaleX,  // local scale
    ScaleY,
    ScaleZ,
    ColorR,  // colour of the target's sprite renderer, else its image or text, else its world text
    ColorG,
    ColorB,
    ColorA,
    Active,  // the target object's own active flag: on above 0.5
    Enabled  // a component's enabled flag: on above 0.5
};

// One property of the animated object or of a descendant by relative path ("Body/Arm").
struct PropertyCurve {
    std::string path{};
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve{};
    // For Enabled: finds the component on the target whose flag the curve drives.
    std::function<Component*(GameObject&)> component{};
};

// A call at a time of the clip: once each time a pass of the clip goes over it, also when one
// frame jumps over it, never twice in one frame.
struct AnimationEvent {
    float time = 0.0f;
    std::function<void()> call{};
};

// A clip as small data defined in code:
//   AnimationClip pop{.name = "BalloonStartAnimation", .length = 0.5f};
//   pop.Curve("", AnimatedProperty::ScaleX, {{0, 0}, {0.5f, 1, Interpolation::Smooth}})
//      .Event(0.5f, [this] { Ready(); });
struct AnimationClip {
    std::string name{};
    float length = 0.0f;  // 0: the time of the last key of any curve
    WrapMode wrapMode = WrapMode::Once;
    std::vector<PropertyCurve> curves{};
    std::vector<AnimationEvent> events{};

    AnimationClip& Curve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
    template <class T>
    AnimationClip& EnabledCurve(std::string path, std::vector<Keyframe> keys) {
        Curve(std::move(path), AnimatedProperty::Enabled, std::move(keys));
        curves.back().component = [](GameObject& target) -> Component* {
            return target.GetComponent<T>();
        };
        return *this;
    }
    AnimationClip& Event(float time, std::function<void()> call);

    // The length played: the set length, or the last key's time.
    float Length() const;
};

}  // namespace engine
