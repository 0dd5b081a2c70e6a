#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"

namespace modes {

// The standings figures' clips, on the figure's own object: "Idle", the ten dances "WinDance1" ...
// "WinDance10", the three sulks "SadAnimation1" ... "SadAnimation3" and "Winner". Each drives the
// whole pose (body, arms, mouth, crown, tear), so no clip leaves a limb where the last one put it.
class StandingsClips {
public:
    // The body's resting place inside the figure (its pivot at the feet).
    static constexpr float kBodyRestY = -170.0f;

    static std::vector<engine::AnimationClip> FigureClips();
    // The rise and fade of a "+N" label's "Text" child.
    static engine::AnimationClip LabelRise();
    // A short pop to full size, for stars and the plus sign.
    static engine::AnimationClip Pop(float delay);
    // Confetti bits ("Bit1" ...) falling through the panel, each at its own phase.
    static engine::AnimationClip ConfettiFall(int bits);
    // Bursts of stars ("Burst1" ...) opening and fading in turn.
    static engine::AnimationClip Fireworks(int bursts);
};

}  // namespace modes
