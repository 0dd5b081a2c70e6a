/*
 * Builds a looping walk clip and a short stop clip that write the same properties of one path, so
 * playing the stop clip undoes what the walk left.
 */
#include "minigames/common/WalkClips.h"

namespace minigames {

std::vector<engine::AnimationClip> WalkClips(const std::string& path, float swayDegrees, float bob) {
    using engine::AnimatedProperty;
    using engine::Interpolation;
    engine::AnimationClip walk{
        .name = "PlayerMoveAnimation", .length = 0.5f, .wrapMode = engine::WrapMode::Loop};
    walk.Curve(path, AnimatedProperty::RotationZ,
               {{0.0f, 0.0f, Interpolation::Smooth},
                {0.125f, swayDegrees, Interpolation::Smooth},
                {0.375f, -swayDegrees, Interpolation::Smooth},
                {0.5f, 0.0f}});
    engine::AnimationClip stop{.name = "PlayerStopAnimation", .length = 0.12f};
    stop.Curve(path, AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {0.12f, 0.0f}});
    // With bob at 1 neither clip touches ScaleY. At 0.94 the figure dips to 0.94 at 0.25 s, midway
    // between the two sway peaks.
    if (bob < 1.0f) {
        walk.Curve(path, AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.25f, bob}, {0.5f, 1.0f}});
        stop.Curve(path, AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.12f, 1.0f}});
    }
    return {walk, stop};
}

}  // namespace minigames
