#pragma once

#include <glm/glm.hpp>

namespace shell {

// A seat's stick is held when either axis is off zero: a stick pushed straight up moves a figure
// (a keyboard or d-pad gives exactly 0 on the other axis). Exactly (0, 0) is released.
inline bool StickHeld(glm::vec2 stick) {
    return stick.x != 0.0f || stick.y != 0.0f;
}

}  // namespace shell
