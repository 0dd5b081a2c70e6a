/*
 * Copies the referenced object's rotation once; an empty reference leaves the label unturned.
 */
#include "shell/winners/PlayerWinNameRotation.h"

namespace shell {

void PlayerWinNameRotation::Start() {
    if (engine::GameObject* animated = AnimTransform.Get()) {
        GetTransform().SetRotation(animated->GetTransform().Rotation());
    }
}

}  // namespace shell
