#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationSystem;

struct AnimationDef {
    std::vector<AnimationClip> clips{};
    std::string autoplay{};  // a clip that starts over each time the component is enabled
};

// Plays clips by name on its object, one at a time: playing a clip stops the one that was playing.
// Clips advance in the engine's animation step by the scaled frame time, so a paused game freezes
// them; switching the object off stops them. A playing clip writes its properties every frame.
class Animation : public Component {
public:
    explicit Animation(AnimationDef def = {});
    ~Animation() override;

    // Replaces a clip of the same name.
    void AddClip(AnimationClip clip);

    // Starts a clip from its beginning, or lets it go on if it is already playing. False (and a
    // log line) for a clip it does not have.
    bool Play(std::string_view name);
    // Starts a clip from its beginning whether or not it is playing.
    bool Restart(std::string_view name);
    // Stopping leaves the pose where it is.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;

    // Per clip, kept across plays; 0 or more.
    void SetSpeed(std::string_view name, float speed);
    float Speed(std::string_view name) const;
    // Where the clip's playhead is, 0 to its length.
    float ClipTime(std::string_view name) const;

    const std::string& Autoplay() const { return autoplay_; }
    void SetAutoplay(std::string name) { autoplay_ = std::move(name); }

    // One animation step; the animation system calls it.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    // What a curve writes: its object, and the component there that takes the value (a renderer's
    // colour, a UI element's position), looked up again only when the object's components change.
    using PartWriter = void (*)(Component& part, AnimatedProperty property, float value);
    struct CurveTarget {
        ObjectRef object{};
        Component* part = nullptr;
        PartWriter write = nullptr;  // set with `part`
        uint64_t partSerial = 0;     // the object's component serial when `part` was looked up; 0: never
    };

    struct ClipState {
        AnimationClip clip{};
        float length = 0.0f;
        float speed = 1.0f;
        float elapsed = 0.0f;  // since the start, within the current pass or back-and-forth
        float position = 0.0f;
        bool fresh = false;  // no step taken since the start, so an event at 0 is still due
        std::vector<CurveTarget> targets{};
    };

    ClipState* Find(std::string_view name) const;
    ClipState* Require(std::string_view name, const char* action) const;
    void Begin(ClipState& state);
    void ResolveTargets(ClipState& state);
    static void Bind(CurveTarget& bound, const GameObject& target, AnimatedProperty property);
    void Sample(ClipState& state, float position);
    float PositionAt(const ClipState& state, float elapsed) const;
    void FireEvents(const ClipState& state, float from, float to, bool includeStart);

    AnimationSystem* system_;
    bool registered_ = false;
    std::vector<std::unique_ptr<ClipState>> clips_;
    ClipState* playing_ = nullptr;
    uint64_t playSerial_ = 0;
    std::string autoplay_;
};

}  // namespace engine
