#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace minigames {

// The walk of a figure seen from above: "PlayerMoveAnimation" rocks the drawing at `path` from side
// to side by `swayDegrees` twice a second (and bobs it, when `bob` is under 1, to that height at
// each step); "PlayerStopAnimation" sets it straight again.
std::vector<engine::AnimationClip> WalkClips(const std::string& path, float swayDegrees, float bob = 1.0f);

}  // namespace minigames
