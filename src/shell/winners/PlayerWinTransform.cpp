/*
 * Zeroes the object's z once at Start, keeping x and y.
 */
#include "shell/winners/PlayerWinTransform.h"

namespace shell {

void PlayerWinTransform::Start() {
    glm::vec3 position = GetTransform().Position();
    position.z = 0.0f;
    GetTransform().SetPosition(position);
}

}  // namespace shell
